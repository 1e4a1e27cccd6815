/*
 * Answers web requests inside the process. Serve hands Respond to the engine as the handler of one
 * scheme, and AddressOf builds the addresses that reach it. Respond takes the first path segment
 * as the endpoint's name, asks the settings whether that endpoint should fail, and then replies
 * from shipped files, from settings or after writing a record.
 */
#include "platform/local/local_endpoints.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/http.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "platform/local/answers.h"
#include "platform/local/record_file.h"

namespace platform::local_endpoints {
namespace {

using engine::WebResponse;

constexpr const char* kScheme = "local";
constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

// Escapes are not decoded, so only a literal ".." could lead out of the folder.
WebResponse ShippedFile(const std::string& path) {
    auto content = engine::Contains(path, "..") ? std::nullopt
                                                : engine::ReadFile(engine::DataFolder() + "/local/" + path,
                                                                   engine::Outside::ShippedText);
    return content ? WebResponse{kOk, std::move(*content)} : WebResponse{kNotFound};
}

WebResponse Location() {
    engine::OrderedJson reply;
    reply["country"] = {{"code", engine::settings::String("local.device.country", "GB")},
                        {"region", engine::settings::String("local.device.region")}};
    return {kOk, engine::WriteJson(reply)};
}

// The try block spans the whole function, so a folder that cannot be made or a write that throws
// becomes a 500 reply and never leaves Respond.
WebResponse KeepSupportLog(const std::string& page) try {
    const std::string folder = engine::PersistentFolder() + "/records";
    std::filesystem::create_directories(folder);
    engine::ReplaceFile(folder + "/support_log.html", page);
    return {kOk};
} catch (const std::exception& failure) {
    engine::LogWarning("The support log cannot be kept: {}", failure.what());
    return {kServerError};
}

WebResponse Respond(const std::string& url, const engine::WebOptions& options) {
    const std::string target = url.substr(AddressOf("").size());
    const std::string path = target.substr(0, target.find('?'));
    const std::string name = path.substr(0, path.find('/'));

    // Comes before the dispatch, so an endpoint set to fail neither reads nor records anything.
    if (OutcomeOf("endpoints", name) != Outcome::Normal) return {};
    // A PUT is settled here: one to any other name gets 404 and never reaches the tracking record.
    if (options.method == "PUT")
        return name == SupportLogs ? KeepSupportLog(options.body) : WebResponse{kNotFound};
    if (name == Consent || name == Catalogue || name == Gifts) return ShippedFile(path);
    if (name == Country) return Location();
    if (name != Tracking) return {kNotFound};
    // The target is recorded, not the path, to keep the query.
    RecordFile("tracking").Append({{"request", target}});
    return {kOk};
}

}  // namespace

std::string AddressOf(std::string_view name) {
    return fmt::format("{}://{}", kScheme, name);
}

void Serve() {
    engine::ServeScheme(kScheme, Respond);
}

}  // namespace platform::local_endpoints
