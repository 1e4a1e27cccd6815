/*
 * Builds the addresses that the services use, each from a setting or, when that is empty, from a
 * local address. Endpoint removes trailing slashes from the setting, so functions that return a
 * folder or add a path supply their own.
 */
#include "services/endpoints.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "platform/local/local_endpoints.h"

namespace services {
namespace {

namespace local = platform::local_endpoints;

// Without a trailing slash, however the setting was written.
std::string Endpoint(std::string_view setting, std::string_view standIn) {
    std::string address = engine::settings::String(setting);
    while (address.ends_with('/')) address.pop_back();
    // Tested after the slashes are removed, so a setting of just "/" also counts as empty.
    return address.empty() ? local::AddressOf(standIn) : address;
}

}  // namespace

std::string ConsentEndpoint() {
    return Endpoint("privacy.configUrl", local::Consent);
}

std::string CountryLookupEndpoint() {
    return Endpoint("privacy.countryLookupUrl", local::Country);
}

std::string GiftBucket() {
    return Endpoint("support.giftBucketUrl", local::Gifts);
}

std::string CatalogueEndpoint(bool live) {
    return Endpoint(live ? "moreGames.liveUrl" : "moreGames.testUrl", local::Catalogue) + "/";
}

std::string LogUploadFolder() {
    return Endpoint("support.logFolderUrl", local::SupportLogs) + "/";
}

std::string StoreClickTrackingUrl(std::string_view gameFrom, std::string_view gameTo) {
    // Encoding both game names keeps a character such as "&" from starting another parameter.
    return Endpoint("moreGames.trackingUrl", local::Tracking) + "/" +
           fmt::format("track.php?platform={0}&gamefrom={1}&gameto={2}", "google",
                       engine::PercentEncode(gameFrom), engine::PercentEncode(gameTo));
}

std::string CacheBuster() {
    // The ticks change with the clock, so a cache keyed by address sees a new one. The leading "?"
    // suits addresses that have no query yet.
    return "?ticks=" + std::to_string(engine::Now().ticks());
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = engine::ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace services
