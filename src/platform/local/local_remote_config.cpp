#include "platform/local/local_remote_config.h"

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "platform/local/answers.h"

namespace platform {
namespace {

constexpr const char* kSourceFile = "/remote_config.json";
constexpr const char* kCacheFile = "/remote_config.cache.json";

// The file's text; "{}" when there is none.
std::string ReadDocument(const char* file) {
    return engine::ReadTextFile(engine::PersistentFolder() + file, engine::Outside::RemoteConfig)
        .value_or("{}");
}

RemoteConfig::Values ValuesOf(const std::string& document) {
    engine::Json json = engine::ParseJson(document);
    if (!json.is_object()) throw std::invalid_argument("The values are not a JSON object");
    RemoteConfig::Values values;
    // Both are sorted by key, so each value goes at the end.
    for (auto& [key, value] : json.get_ref<engine::Json::object_t&>()) {
        values.emplace_hint(
            values.end(), key,
            value.is_string() ? std::move(value.get_ref<std::string&>()) : engine::WriteJson(value));
    }
    return values;
}

// The document is cached as it came, since reading it gives the values again, and writing them out anew would
// cost as much as reading them.
void CacheDocument(const std::string& document, const RemoteConfig::Values& values) {
    const std::string path = engine::PersistentFolder() + kCacheFile;
    if (!values.empty() || engine::FileExists(path)) engine::ReplaceFile(path, document);
}

}  // namespace

void LocalRemoteConfig::Run(const char* request, std::function<void()> work, Done done) {
    const Outcome outcome = OutcomeOf("remoteConfig", request);
    const auto finish = [=] {
        bool success = outcome == Outcome::Normal;
        try {
            if (success) work();
        } catch (const std::exception& failure) {
            engine::LogWarning("Remote configuration, {}: {}", request, failure.what());
            success = false;
        }
        done(success);
    };
    engine::application::Post(finish,
                              outcome == Outcome::Silent ? settings.fetchTimeoutInMilliseconds / 1000.f : 0);
}

void LocalRemoteConfig::SetSettings(const Settings& newSettings, Done done) {
    Run(
        "settings", [this, newSettings] { settings = newSettings; }, std::move(done));
}

void LocalRemoteConfig::SetDefaults(const Values& newDefaults, Done done) {
    Run(
        "defaults", [this, newDefaults] { defaults = newDefaults; }, std::move(done));
}

void LocalRemoteConfig::Fetch(std::optional<double>, Done done) {
    Run(
        "fetch",
        [this] {
            const std::string document = ReadDocument(kSourceFile);
            Values values = ValuesOf(document);
            CacheDocument(document, values);
            fetched = std::move(values);
        },
        [this, done](bool success) {
            info = {.fetchTime = engine::Now().Format("yyyy-MM-dd HH:mm:ss"),
                    .lastFetchStatus = success ? "Success" : "Failure",
                    .lastFetchFailureReason = success ? "" : "Error"};
            done(success);
        });
}

void LocalRemoteConfig::Activate(Done done) {
    Run(
        "activate",
        [this] {
            active = fetched ? std::move(*fetched) : ValuesOf(ReadDocument(kCacheFile));
            fetched.reset();
        },
        std::move(done));
}

void LocalRemoteConfig::FetchAndActivate(Done done) {
    Fetch(std::nullopt, [this, done](bool success) { success ? Activate(done) : done(false); });
}

std::optional<std::string> LocalRemoteConfig::Value(const std::string& key) const {
    for (const Values* values : {&active, &defaults}) {
        if (const auto value = values->find(key); value != values->end()) return value->second;
    }
    return std::nullopt;
}

RemoteConfig::Values LocalRemoteConfig::AllValues() const {
    Values values = active;
    values.insert(defaults.begin(), defaults.end());
    return values;
}

}  // namespace platform
