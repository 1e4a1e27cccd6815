// What the game data and player progress ask of the outside services, which live in a higher layer.
//
// The defaults do nothing and hold no values. Attach the services before DealWithRemoteConfig.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The analytics events that progress raises. The values are their event codes.
enum class ProgressEvent { FE_PUZZLE_SECTION_UNLOCKED = 0, FE_DAILY_MEDAL_STATUS = 2 };

using RichEventParameters = std::vector<std::pair<std::string, std::string>>;

class ProgressServices {
public:
    virtual ~ProgressServices() = default;

    virtual void CancelAllNotifications() {}
    virtual void CreateNotification(int /*seconds*/, const std::string& /*text*/) {}

    virtual void setUpFlurryAnalyticsEvent(ProgressEvent /*event*/) {}
    // Goes to attribution, then to analytics: there the event alone when it has no parameters, else with
    // exactly these parameters, in order and without name validation.
    virtual void TrackRichEvent(const std::string& /*name*/, const RichEventParameters& /*parameters*/) {}

    virtual void LogSupportEvent(const std::string& /*key*/, const std::string& /*info*/,
                                 int /*maxRecords*/) {}
    virtual void ReportException(const std::string& /*message*/) {}

    // No value when there is no remote configuration, it lacks the key or the value cannot be read.
    virtual std::optional<std::int64_t> RemoteLong(const std::string& /*key*/) { return std::nullopt; }
    virtual std::optional<bool> RemoteBool(const std::string& /*key*/) { return std::nullopt; }
    virtual std::optional<double> RemoteDouble(const std::string& /*key*/) { return std::nullopt; }
    virtual std::optional<std::string> RemoteString(const std::string& /*key*/) { return std::nullopt; }
    virtual bool RemoteContainsKey(const std::string& /*key*/) { return false; }

    virtual bool IsAnInterstitialAdAvailable() { return false; }
    virtual void RemoveBannerAd() {}
};

namespace PlayerProgress {

// The caller keeps ownership; null detaches.
void SetServices(ProgressServices* services);
ProgressServices& Services();

}  // namespace PlayerProgress
