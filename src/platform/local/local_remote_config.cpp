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

RemoteConfig::Values ReadValues(const char* file) {
    const engine::Json json =
        engine::ParseJson(engine::ReadTextFile(engine::PersistentFolder() + file).value_or("{}"));
    if (!json.is_object()) throw std::invalid_argument("The values are not a JSON object");
    RemoteConfig::Values values;
    for (const auto& [key, value] : json.items()) {
        values[key] = value.is_string() ? value.get<std::string>() : engine::WriteJson(value);
    }
    return values;
}

void CacheValues(const RemoteConfig::Values& values) {
    const std::string path = engine::PersistentFolder() + kCacheFile;
    // The values are sorted already, and an object that keeps its order would search itself for each one.
    if (!values.empty() || engine::FileExists(path))
        engine::ReplaceFile(path, engine::WriteJson(engine::Json(values)));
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
        "fetch", [] { CacheValues(ReadValues(kSourceFile)); },
        [this, done](bool success) {
            info = {.fetchTime = engine::Now().Format("yyyy-MM-dd HH:mm:ss"),
                    .lastFetchStatus = success ? "Success" : "Failure",
                    .lastFetchFailureReason = success ? "" : "Error"};
            done(success);
        });
}

void LocalRemoteConfig::Activate(Done done) {
    Run(
        "activate", [this] { active = ReadValues(kCacheFile); }, std::move(done));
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
