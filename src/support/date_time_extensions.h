// Dates as the modules write them into records and logs, whatever the player's locale.
#pragma once

#include "engine/date_time.h"

namespace DateTimeExtensions {

// The general date and time pattern of British English.
inline constexpr std::string_view enGB = "dd/MM/yyyy HH:mm:ss";

inline std::string ToStringEnglishGB(engine::DateTime when) {
    return when.Format(enGB);
}

}  // namespace DateTimeExtensions
