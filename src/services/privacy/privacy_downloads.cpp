// The consent configuration and the player's location, fetched once at start-up.
#include "services/privacy/privacy_flow.h"

#include "engine/files.h"
#include "services/endpoints.h"
#include "support/coroutines.h"
#include "support/download.h"
#include "support/file_helper.h"
#include "support/json_helper.h"

using consent::ConfigObject;

namespace {

constexpr const char* kConfigFile = "/PrivacyFlow.json";

std::string CachePath() {
    return engine::PersistentFolder() + kConfigFile;
}

bool IsOffline() {
    return engine::device::InternetReachability() == engine::Reachability::NotReachable;
}

// On the worker, since the cache came from outside and may be large. A failure of the shipped file is a
// fault, of the cache only a warning.
engine::Routine ParseAside(std::optional<std::string> text, bool isCache,
                           std::optional<ConfigObject>* config) {
    config->reset();
    if (!text) co_return;
    engine::Routine reading =
        isCache ? JsonHelper::DeserializeCacheAside(std::move(*text), kConfigFile + 1 /* no slash */, config)
                : JsonHelper::DeserializeJsonAside(std::move(*text), config);
    co_await std::move(reading);
}

// Without a configuration in use there is no major version to keep to, so nothing replaces it.
bool UseIfNewer(std::optional<ConfigObject> candidate) {
    std::optional<ConfigObject>& current = PrivacyFlow::configObject;
    if (!candidate || !current) return false;
    if (!consent::IsNewerVersion(candidate->version.value_or(""), current->version.value_or("")))
        return false;
    current = std::move(candidate);
    return true;
}

}  // namespace

void PrivacyFlow::RuntimeInitializeOnLoad() {
    cordwainLocationObject.reset();
    // On the shared host, since the boot scene may well be gone before the answers come.
    Coroutines::surrogate().StartRoutine(GetConfigJson());
    Coroutines::surrogate().StartRoutine(GetLocationJson());
}

engine::Routine PrivacyFlow::GetConfigJson() {
    configObject = shippedConfig = std::nullopt;
    std::optional<ConfigObject> shipped;
    engine::Routine readingShipped = ParseAside(
        FileHelper::LoadText(engine::DataFolder() + "/local/consent" + kConfigFile, engine::Outside::Consent),
        false, &shipped);
    co_await std::move(readingShipped);
    configObject = shippedConfig = std::move(shipped);
    if (!shippedConfig) engine::LogWarning("The shipped consent configuration cannot be read");
    std::optional<ConfigObject> cached;
    engine::Routine readingCache =
        ParseAside(FileHelper::LoadText(CachePath(), engine::Outside::Consent), true, &cached);
    co_await std::move(readingCache);
    UseIfNewer(std::move(cached));

    while (IsOffline()) co_await engine::NextFrame();
    const std::string address = services::ConsentEndpoint() + kConfigFile + services::CacheBuster();
    const engine::WebRequest request(address, {.kind = engine::Outside::Consent});
    co_await request;
    if (!WebRequestExtensions::IsAnyError(request)) {
        std::optional<ConfigObject> candidate;
        engine::Routine reading =
            JsonHelper::DeserializeAnswerAside(WebRequestExtensions::GetText(request), address, &candidate);
        co_await std::move(reading);
        if (UseIfNewer(std::move(candidate))) {
            refresh = true;
            engine::Routine saving = FileHelper::SaveBytesAside(CachePath(), request.body());
            co_await std::move(saving);
        }
    }
    refresh = true;
}

engine::Routine PrivacyFlow::GetLocationJson() {
    while (IsOffline()) co_await engine::NextFrame();
    const std::string address = services::CountryLookupEndpoint() + "/";
    const engine::WebRequest request(address, {.kind = engine::Outside::Consent});
    co_await request;
    if (!WebRequestExtensions::IsAnyError(request)) {
        std::optional<consent::CordwainLocationObject> location;
        engine::Routine reading =
            JsonHelper::DeserializeAnswerAside(WebRequestExtensions::GetText(request), address, &location);
        co_await std::move(reading);
        if (location && !location->country.code.empty()) cordwainLocationObject = std::move(location);
    }
    refresh = true;
}
