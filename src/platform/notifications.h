// The phone's local-notification service. Any call may throw.
#pragma once

#include <optional>
#include <string>

#include "engine/date_time.h"
#include "platform/platform.h"

namespace platform {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string title;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string body;
    engine::DateTime fireTime;  // Local.
    std::optional<engine::TimeSpan> repeatInterval;
    std::string smallIcon;  // Empty for the system's own.
    std::string largeIcon;
    std::string intentData;  // Handed back when the notification opens the game.
};

class NotificationCentre : public Service {
public:
    virtual int ApiLevel() const = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    // The player's answer shows in HasPermission from a later frame on.
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void OpenSettings(const std::string& channelId) = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Answers the notification's id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;

    // The notification that opened the game, if one did.
    virtual std::optional<Notification> OpeningNotification() const = 0;
};

}  // namespace platform
