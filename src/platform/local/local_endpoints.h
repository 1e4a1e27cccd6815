// Stand-ins, within this process, for the web addresses that the settings leave empty. They serve the files
// shipped under "local/" of the data folder, and keep what is sent to them among the player's records.
// Settings: local.endpoints.<name>; anything but "normal" makes the connection fail.
#pragma once

#include <string>
#include <string_view>

namespace platform::local_endpoints {

// These three serve the shipped folder of their name.
inline constexpr std::string_view Consent = "consent";
inline constexpr std::string_view Catalogue = "more_games";
inline constexpr std::string_view Gifts = "gifts";
// Answers with the settings local.device.country and local.device.region.
inline constexpr std::string_view Country = "country";
// Keeps the latest upload as "records/support_log.html".
inline constexpr std::string_view SupportLogs = "support_logs";
// Adds each request to the record "tracking".
inline constexpr std::string_view Tracking = "tracking";

// Without a trailing slash.
std::string AddressOf(std::string_view name);

void Serve();

}  // namespace platform::local_endpoints
