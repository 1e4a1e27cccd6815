/*
 * Stands in for app launching, store reviews, sharing and notifications. Review and sharing report
 * through callbacks with an outcome chosen by the settings, while notifications answer at once and
 * write each change of the schedule to a record. Actions that would open something on a phone are
 * only logged.
 */
#include "platform/local/local_phone.h"

#include "engine/json.h"
#include "engine/log.h"
#include "platform/local/answers.h"

namespace platform {

// Throws for every intent, in keeping with GetLaunchIntent, which never finds one.
void LocalPackages::Start(const LaunchIntent& intent) {
    throw std::runtime_error(intent.packageId + " is not installed");
}

void LocalReview::Prepare(std::function<void(std::optional<ReviewInfo>)> onDone) {
    Answer("review", "prepare", [onDone = std::move(onDone)](Outcome outcome) {
        onDone(outcome == Outcome::Normal ? std::optional(ReviewInfo{"local"}) : std::nullopt);
    });
}

void LocalReview::Launch(const ReviewInfo&) {
    engine::LogInfo("The store's review prompt would show now");
}

void LocalSocial::Initialise() {
    engine::LogInfo("The local social service is ready");
}

void LocalSocial::ShareLink(const SharedLink& link, std::function<void(const ShareResult&)> onDone) {
    engine::LogInfo("Would share \"{}\" ({})", link.title, link.url);
    Answer("social", "share", [onDone = std::move(onDone)](Outcome outcome) {
        // A cancelled share has no error text, so callers must look at both fields to tell it from
        // a success.
        onDone({.error = outcome == Outcome::Fail ? "The link could not be shared" : "",
                .cancelled = outcome == Outcome::NoFill,
                .rawResult = outcome == Outcome::Normal ? "shared" : ""});
    });
}

bool LocalNotificationCentre::HasPermission(const std::string&) const {
    return OutcomeOf("notifications", "permission") == Outcome::Normal;
}

void LocalNotificationCentre::OpenSettings(const std::string& channelId) {
    engine::LogInfo("The settings of the notification channel \"{}\" would open now", channelId);
}

int LocalNotificationCentre::Send(const Notification& notification, const std::string& channelId) {
    // Thrown before an id is used up or a line written, so a refused notification leaves no trace.
    // Other outcomes than Fail still schedule.
    if (OutcomeOf("notifications", "send") == Outcome::Fail)
        throw std::runtime_error("The notification was refused");
    // Ids start at 1 for each centre and are not reused, even after a cancel.
    scheduled.push_back(++lastId);
    engine::OrderedJson line = {
        {"action", "schedule"},      {"id", lastId},
        {"channel", channelId},      {"title", notification.title},
        {"body", notification.body}, {"fireTime", notification.fireTime.Format("yyyy-MM-dd HH:mm:ss")}};
    if (notification.repeatInterval) line["repeatSeconds"] = notification.repeatInterval->totalSeconds();
    record.Append(std::move(line));
    return lastId;
}

void LocalNotificationCentre::Cancel(int id) {
    // Only an id still in the list is recorded: cancelling 1 twice writes one line. Nothing drops
    // an id when its fire time passes, so a late cancel is recorded too.
    if (std::erase(scheduled, id) > 0) record.Append({{"action", "cancel"}, {"id", id}});
}

void LocalNotificationCentre::CancelAllScheduled() {
    scheduled.clear();
    // Recorded even when nothing was scheduled.
    record.Append({{"action", "cancelAll"}});
}

}  // namespace platform
