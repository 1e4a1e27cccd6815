/*
 * Passes the game's reminders on to Notifications, after clearing the ones an earlier run left.
 */
#include "game/local_notifications.h"

#include "engine/node.h"
#include "game/notifications.h"
#include "platform/notifications.h"
#include "services/notifications/mobile_notifications.h"

namespace LocalNotifications {

void OnCreate() {
    engine::Node::Create("MobileNotifications").Add<MobileNotifications>();
}

void Start() {
    // Only the clearing runs inside Attempt; Notifications::Start is called after it on its own.
    services::Attempt([] {
        constexpr int kIdsInUse = 100;
        auto& centre = platform::Get<platform::NotificationCentre>();
        // Cancels ids 0 to 99 one by one, then removes what is already on display.
        for (int id = 0; id < kIdsInUse; ++id) centre.Cancel(id);
        centre.CancelAllDisplayed();
    });
    Notifications::Start();
}

void CreateNew(int secondsFromNow, const std::string& alertText) {
    // The title is left unset, and Notifications sends it as an empty text.
    Notifications::ScheduleNotification({.delay = engine::TimeSpan::FromSeconds(secondsFromNow),
                                         .body = alertText,
                                         .channelId = Notifications::ChannelId});
}

void CancelAll() {
    Notifications::ClearAll();
}

void RegisterForNotifications() {
    Notifications::Register();
}

}  // namespace LocalNotifications
