// The web addresses that the service modules use. An address that the settings leave empty is answered on
// this machine (see platform/local/local_endpoints.h).
#pragma once

#include <string>
#include <string_view>

namespace services {

// Without a trailing slash.
std::string ConsentEndpoint();
std::string CountryLookupEndpoint();
std::string GiftBucket();

// With a trailing slash.
std::string CatalogueEndpoint(bool live);
std::string LogUploadFolder();

// The whole address of the request that counts a tap on another game.
std::string StoreClickTrackingUrl(std::string_view gameFrom, std::string_view gameTo);

// "?ticks=" and the time, which keeps caches from answering.
std::string CacheBuster();

// Downloaded addresses are opened only when this holds: a desktop would open files and run handlers too.
bool IsWebAddress(std::string_view url);

}  // namespace services
