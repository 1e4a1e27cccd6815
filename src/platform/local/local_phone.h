// Local stand-ins for the phone's small services. Those that would send something record it instead.
#pragma once

#include "platform/haptics.h"
#include "platform/links.h"
#include "platform/local/record_file.h"
#include "platform/notifications.h"
#include "platform/review.h"
#include "platform/social.h"

namespace platform {

class LocalHaptics : public Haptics {
public:
    void Play(HapticKind) override {}
};

// No other app is installed.
class LocalPackages : public Packages {
public:
    std::optional<LaunchIntent> GetLaunchIntent(const std::string&) override { return std::nullopt; }
    void Start(const LaunchIntent& intent) override;
};

// Settings: local.review.prepare.
class LocalReview : public Review {
public:
    void Prepare(std::function<void(std::optional<ReviewInfo>)> onDone) override;
    void Launch(const ReviewInfo& info) override;
};

// Settings: local.social.share, where "no-fill" is a share that the player cancels.
class LocalSocial : public Social {
public:
    void Initialise() override;
    void ShareLink(const SharedLink& link, std::function<void(const ShareResult&)> onDone) override;
};

// Writes the schedule to the record "notifications" and shows nothing.
// Settings: local.notifications.permission and local.notifications.send.
class LocalNotificationCentre : public NotificationCentre {
public:
    int ApiLevel() const override { return 34; }
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string&) override {}
    void OpenSettings(const std::string& channelId) override;
    void RegisterChannel(const NotificationChannel&) override {}
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override {}
    std::optional<Notification> OpeningNotification() const override { return std::nullopt; }

private:
    RecordFile record{"notifications"};
    std::vector<int> scheduled;
    int lastId = 0;
};

}  // namespace platform
