#include "platform/local/local_remote_config.h"

#include <stdexcept>

#include "engine/application.h"
#include "engine/background.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace platform {
namespace {

constexpr const char* kSourceFile = "/remote_config.json";
constexpr const char* kCacheFile = "/remote_config.cache.json";

using Document = LocalRemoteConfig::Document;
using DocumentPointer = LocalRemoteConfig::DocumentPointer;

// On the worker, which may not log. The file's text; "{}" when there is none. A file that is refused fails
// the task, which is warned of on the main thread, so that it is never taken for a document without values
// and cached over the values that came before.
std::string ReadDocument(const std::string& path) {
    engine::FileRead read = engine::ReadBounded(path, engine::Outside::RemoteConfig);
    if (!read.refusal.empty()) throw std::runtime_error(read.refusal);
    std::string text = std::move(read.content).value_or("{}");
    engine::SkipByteOrderMark(text);
    return text;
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

// On the worker. The text that is already active needs no parsing.
DocumentPointer Parsed(std::string text, const DocumentPointer& active) {
    if (text == active->text) return active;
    RemoteConfig::Values values = ValuesOf(text);
    return std::make_shared<const Document>(Document{.text = std::move(text), .values = std::move(values)});
}

// The document is cached as it came, since reading it gives the values again, and writing them out anew would
// cost as much as reading them. A cache that holds it already is left alone.
void CacheDocument(const std::string& path, const Document& document) {
    if (document.values.empty() && !engine::FileExists(path)) return;
    if (engine::ReadBounded(path, engine::Outside::RemoteConfig).content != document.text)
        engine::ReplaceFile(path, document.text);
}

// Calls `then` on the main thread in the first frame in which the work is done.
template <typename T>
void WhenDone(std::shared_ptr<engine::Background<T>> work, std::function<void()> then) {
    engine::application::Post([work, then] { work->isDone() ? then() : WhenDone(work, then); });
}

}  // namespace

void LocalRemoteConfig::Run(const char* request, std::function<void()> work, Done done) {
    Answer(OutcomeOf("remoteConfig", request), request, std::move(work), std::move(done));
}

void LocalRemoteConfig::Answer(Outcome outcome, const char* request, std::function<void()> work, Done done) {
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

void LocalRemoteConfig::RunAside(const char* request, std::function<DocumentPointer()> read,
                                 std::function<void(DocumentPointer)> use, Done done) {
    const Outcome outcome = OutcomeOf("remoteConfig", request);
    if (outcome != Outcome::Normal) return Answer(outcome, request, {}, std::move(done));
    const auto reading = std::make_shared<engine::Background<DocumentPointer>>(std::move(read));
    // The worker's answer already comes in a later frame, so it is given at once.
    WhenDone(reading, [=] {
        bool success = true;
        try {
            use(reading->Take());
        } catch (const std::exception& failure) {
            engine::LogWarning("Remote configuration, {}: {}", request, failure.what());
            success = false;
        }
        done(success);
    });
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
    const std::string folder = engine::PersistentFolder();
    RunAside(
        "fetch",
        [folder, active = active] {
            DocumentPointer document = Parsed(ReadDocument(folder + kSourceFile), active);
            CacheDocument(folder + kCacheFile, *document);
            return document;
        },
        [this](DocumentPointer document) { fetched = std::move(document); },
        [this, done](bool success) {
            info = {.fetchTime = engine::Now().Format("yyyy-MM-dd HH:mm:ss"),
                    .lastFetchStatus = success ? "Success" : "Failure",
                    .lastFetchFailureReason = success ? "" : "Error"};
            done(success);
        });
}

void LocalRemoteConfig::Activate(Done done) {
    if (fetched) {
        return Run(
            "activate",
            [this] {
                if (fetched) active = std::exchange(fetched, nullptr);
            },
            std::move(done));
    }
    const std::string path = engine::PersistentFolder() + kCacheFile;
    RunAside(
        "activate", [path, active = active] { return Parsed(ReadDocument(path), active); },
        [this](DocumentPointer document) { active = std::move(document); }, std::move(done));
}

void LocalRemoteConfig::FetchAndActivate(Done done) {
    Fetch(std::nullopt, [this, done](bool success) { success ? Activate(done) : done(false); });
}

std::optional<std::string> LocalRemoteConfig::Value(const std::string& key) const {
    for (const Values* values : {&active->values, &defaults}) {
        if (const auto value = values->find(key); value != values->end()) return value->second;
    }
    return std::nullopt;
}

RemoteConfig::Values LocalRemoteConfig::AllValues() const {
    Values values = active->values;
    values.insert(defaults.begin(), defaults.end());
    return values;
}

}  // namespace platform
