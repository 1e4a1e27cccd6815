// Owns the game's one notification channel, and knows whether the player lets it be used.
#pragma once

#include <optional>
#include <string>

#include "engine/date_time.h"

namespace Notifications {

inline constexpr const char* ChannelId = "default";

struct NotificationInfo {
    engine::TimeSpan delay;
    std::optional<std::string> title;
    std::optional<std::string> body;
    std::string channelId;
    std::optional<int> badge;

    std::string ToString() const;
};

// While it is false, requests are dropped.
inline bool canSchedule = false;

void Start();
// Asks for the permission; canSchedule has the answer a frame later.
void Register();
void ScheduleNotification(const NotificationInfo& notificationInfo);
void ClearAll();

}  // namespace Notifications
