// The wrapper around the platform's local notifications. A failure of the platform never reaches the caller.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/date_time.h"
#include "engine/routine.h"
#include "services/module.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class MobileNotifications : public services::Module<MobileNotifications>, public IControlPanelDrawer {
public:
    struct NotificationConfig {
        // Only another platform reads these.
        struct Ios {
            std::optional<int> badge;
            bool showInForeground = false;
            std::string categoryId;
            std::string attachment;
        };
        struct Android {
            std::string channelId;
            std::string smallIcon;
            std::string largeIcon;
        };

        std::string title;
        std::string body;
        engine::TimeSpan delay;
        // When set, it takes the place of the delay.
        engine::DateTime time;
        // Again after every delay.
        bool repeating = false;
        // Handed back when the notification opens the game.
        std::string customData;
        Ios ios;
        Android android;
    };

    struct AuthorizeOptions {
        bool alert = true;
        bool badge = true;
        bool sound = true;
        bool remote = false;
    };

    // This platform has no remote notifications, so it stays empty.
    std::string DeviceToken;

    int GetSDKLevel() const;
    std::optional<bool> IsAuthorized() const;
    // Asks for the permission if need be, and reports a frame later whether the game has it.
    engine::Routine Authorize(AuthorizeOptions options, std::function<void(bool)> action);
    void OpenSettings(const std::string& channelId);

    void RegisterChannel(const std::string& id, const std::string& title, const std::string& description);
    // The notification's id; none when the platform refused it.
    std::optional<std::string> ScheduleNotification(const NotificationConfig& config);
    // The displayed ones too.
    void ClearAllScheduledNotifications();
    bool WasNotificationClicked(std::optional<std::string>& customData) const;

    // Categories and badges belong to another platform, and do nothing here.
    void AddCategoryWithActions(const std::string& /*categoryId*/) {}
    void AddCategoryWithTextInputAction(const std::string& /*categoryId*/) {}
    void RemoveAllDeliveredNotifications() {}
    void SetBadge(int /*badge*/) {}
    int GetBadge() const { return 0; }
    std::optional<std::string> GetLastRespondedNotificationAction() const { return std::nullopt; }
    std::optional<std::string> GetLastRespondedNotificationUserText() const { return std::nullopt; }

    void Draw(const engine::Rect& rect) override;

protected:
    void OnFocus(bool hasFocus) override;

private:
    engine::Routine RefreshPageAfterFocus();

    DevLogger logger{"MobileNotifications"};
    // The developer page's.
    std::optional<bool> lastAuthorization;
    bool authorizing = false;
    std::string info;
};
