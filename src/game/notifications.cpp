/*
 * Registers the channel and passes reminders to MobileNotifications, but only while canSchedule is
 * true. Start takes the permission as it stands, and Register replaces it with the player's
 * answer.
 */
#include "game/notifications.h"

#include <fmt/format.h>

#include "game/example.h"
#include "services/notifications/mobile_notifications.h"

namespace Notifications {

std::string NotificationInfo::ToString() const {
    return fmt::format(R"({} s "{}" "{}" "{}" {})", delay.totalSeconds(), title.value_or(""),
                       body.value_or(""), channelId, badge ? std::to_string(*badge) : "");
}

void Start() {
    MobileNotifications::Instance->RegisterChannel(ChannelId, "Default Channel",
                                                   "This is the default channel");
    // No answer yet counts as not allowed.
    canSchedule = MobileNotifications::Instance->IsAuthorized().value_or(false);
}

void Register() {
    // The answer comes through the callback, so a reminder scheduled right after this call still
    // goes by the old permission.
    Example::StartRoutine(
        MobileNotifications::Instance->Authorize({}, [](bool allowed) { canSchedule = allowed; }));
}

void ScheduleNotification(const NotificationInfo& notificationInfo) {
    if (!canSchedule) return;
    // Missing texts are sent empty, while a missing badge is passed on as missing.
    MobileNotifications::Instance->ScheduleNotification(
        {.title = notificationInfo.title.value_or(""),
         .body = notificationInfo.body.value_or(""),
         .delay = notificationInfo.delay,
         .ios = {.badge = notificationInfo.badge},
         .android = {.channelId = notificationInfo.channelId}});
}

void ClearAll() {
    MobileNotifications::Instance->ClearAllScheduledNotifications();
}

}  // namespace Notifications
