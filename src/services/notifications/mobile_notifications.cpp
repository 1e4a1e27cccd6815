/*
 * Passes the game's requests on to the platform's notification centre and turns failures into
 * plain results, such as false or no id, with Report recording those caught here. Permission is
 * read afresh by IsAuthorized, while the developer page shows a stored copy that it renews after a
 * request or when the game regains focus.
 */
#include "services/notifications/mobile_notifications.h"

#include "engine/clock.h"
#include "platform/crash_reports.h"
#include "platform/notifications.h"
#include "services/dev/page_helpers.h"

namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
// Older systems let every app notify.
constexpr int kFirstLevelThatAsks = 33;

platform::NotificationCentre& Centre() {
    return platform::Get<platform::NotificationCentre>();
}

void Report(const std::exception& failure) {
    services::Attempt([&] { platform::Get<platform::CrashReports>().RecordNonFatal(failure); });
}

}  // namespace

int MobileNotifications::GetSDKLevel() const {
    return Centre().ApiLevel();
}

// Below level 33 the answer is true without a look at the permission. A failed query leaves the
// initial false, so the result always holds a value.
std::optional<bool> MobileNotifications::IsAuthorized() const {
    bool allowed = false;
    services::Attempt(
        [&] { allowed = GetSDKLevel() < kFirstLevelThatAsks || Centre().HasPermission(kPermission); });
    return allowed;
}

engine::Routine MobileNotifications::Authorize(AuthorizeOptions, std::function<void(bool)> action) {
    services::Attempt([] {
        if (!Centre().HasPermission(kPermission)) Centre().RequestPermission(kPermission);
    });
    // The callback runs on a later frame than the request, with the permission as it stands then,
    // even when nothing had to be asked.
    co_await engine::NextFrame();
    if (action) action(IsAuthorized().value_or(false));
}

void MobileNotifications::OpenSettings(const std::string& channelId) {
    services::Attempt([&] { Centre().OpenSettings(channelId); });
}

void MobileNotifications::RegisterChannel(const std::string& id, const std::string& title,
                                          const std::string& description) {
    try {
        Centre().RegisterChannel({.id = id, .title = title, .description = description});
    } catch (const std::exception& failure) {
        Report(failure);
    }
}

std::optional<std::string> MobileNotifications::ScheduleNotification(const NotificationConfig& config) {
    // With a delay of 30 s and no time, it fires 30 s from now. If it repeats, the delay is also
    // the interval, even when a set time decides the first firing.
    const platform::Notification notification{
        .title = config.title,
        .body = config.body,
        .fireTime = config.time != engine::DateTime() ? config.time : engine::Now() + config.delay,
        .repeatInterval = config.repeating ? std::optional(config.delay) : std::nullopt,
        .smallIcon = config.android.smallIcon,
        .largeIcon = config.android.largeIcon,
        .intentData = config.customData,
    };
    try {
        return std::to_string(Centre().Send(notification, config.android.channelId));
    } catch (const std::exception& failure) {
        Report(failure);
        return std::nullopt;
    }
}

void MobileNotifications::ClearAllScheduledNotifications() {
    services::Attempt([] {
        // Scheduled ones go first, so that none of them can appear after the displayed ones were
        // cleared.
        Centre().CancelAllScheduled();
        Centre().CancelAllDisplayed();
    });
}

bool MobileNotifications::WasNotificationClicked(std::optional<std::string>& customData) const {
    std::optional<platform::Notification> opening;
    services::Attempt([&] { opening = Centre().OpeningNotification(); });
    // Clears what the caller passed in, so no old data survives. A notification without data still
    // returns true, with customData left empty.
    customData.reset();
    if (opening && !opening->intentData.empty()) customData = opening->intentData;
    return opening.has_value();
}

void MobileNotifications::OnFocus(bool hasFocus) {
    if (hasFocus) StartRoutine(RefreshPageAfterFocus());
}

// The player may have been to the system's settings.
engine::Routine MobileNotifications::RefreshPageAfterFocus() {
    co_await engine::WaitRealSeconds(1);
    // Checked after the wait, because the panel may have closed or moved to another drawer in the
    // meantime.
    if (ControlPanel::Instance && ControlPanel::Instance->IsControlPanelDrawerCurrent(*this))
        lastAuthorization = IsAuthorized();
}

void MobileNotifications::Draw(const engine::Rect&) {
    using namespace services::dev;
    // Asks only while nothing is stored; IsAuthorized always gives a value, so later draws reuse
    // it.
    if (!lastAuthorization) lastAuthorization = IsAuthorized();
    std::optional<std::string> customData;
    const bool clicked = WasNotificationClicked(customData);
    engine::gui::Label(fmt::format("Authorized: {}", FlagText(lastAuthorization)));
    engine::gui::Label(fmt::format("Opened the game: {} {}", FlagText(clicked), customData.value_or("")));

    const auto authorize = [this] {
        // Disables the button until the callback arrives, so a second request can't start from
        // here meanwhile.
        authorizing = true;
        StartRoutine(Authorize({}, [this](bool allowed) {
            authorizing = false;
            lastAuthorization = allowed;
        }));
    };
    Buttons(2, {{"Authorize", authorize, !authorizing},
                {"Clear all", [this] { ClearAllScheduledNotifications(); }}});

    std::vector<Command> tests;
    for (const int seconds : {10, 30, 60, 3600}) {
        // The seconds are captured by value, since the command outlives this pass of the loop.
        tests.push_back({fmt::format("In {} s", seconds), [this, seconds] {
                             const auto id =
                                 ScheduleNotification({.title = "Test",
                                                       .body = "A test notification",
                                                       .delay = engine::TimeSpan::FromSeconds(seconds),
                                                       .customData = "test",
                                                       .android = {.channelId = "default"}});
                             info = id ? "Scheduled as " + *id : "Refused";
                         }});
    }
    Buttons(4, tests);
    engine::gui::Label(info);
}
