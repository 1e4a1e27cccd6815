// The ad-mediation SDK: consent, full-screen adverts, and the banner and medium-rectangle views.
//
// Positions and sizes are in density-independent units, with y measured down from the top edge. Every
// notification carries the ad unit id first and reaches all listeners of its format, whoever asked.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/math.h"
#include "platform/platform.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class UserGeography { Unknown, Gdpr, Other };

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    double revenue = 0;  // US dollars.
    std::string creativeIdentifier;
    std::string dspName;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdSdkConfiguration {
    std::string countryCode;
    UserGeography geography = UserGeography::Unknown;
};

// The notifications of one format. A format never raises those that make no sense for it.
struct AdEvents {
    using Id = const std::string&;

    engine::Event<Id, const AdInfo&> loaded;
    engine::Event<Id, const AdError&> loadFailed;
    engine::Event<Id, const AdInfo&> displayed;
    engine::Event<Id, const AdError&, const AdInfo&> displayFailed;
    engine::Event<Id, const AdInfo&> hidden;
    engine::Event<Id, const AdReward&, const AdInfo&> rewardReceived;
    engine::Event<Id, const AdInfo&> revenuePaid;
};

class AdMediation : public Service {
public:
    static constexpr float FullWidth = -1;

    engine::Event<const AdSdkConfiguration&> initialised;  // Raised after a failed start too.

    AdEvents& Events(AdFormat format) { return events[static_cast<std::size_t>(format)]; }

    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Initialise() = 0;
    virtual bool IsInitialised() const = 0;
    virtual AdSdkConfiguration Configuration() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual bool HasUserConsent() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool IsDoNotSell() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual bool HasSupportedCmp() const = 0;
    virtual void ShowCmpForExistingUser(std::function<void(const std::optional<AdError>&)> onDone) = 0;

    // Pixels in one density-independent unit.
    virtual float ScreenDensity() const = 0;
    virtual float AdaptiveBannerHeight(float width) const = 0;

    // Interstitial and rewarded adverts.
    virtual void Load(AdFormat format, const std::string& id) = 0;
    virtual bool IsReady(AdFormat format, const std::string& id) const = 0;
    virtual void Show(AdFormat format, const std::string& id) = 0;

    // Banner and medium-rectangle views. Creating a view, which starts hidden, loads it.
    virtual void CreateView(AdFormat format, const std::string& id, AdViewPosition position) = 0;
    virtual void CreateView(AdFormat format, const std::string& id, engine::Vec2 topLeft) = 0;
    virtual void DestroyView(const std::string& id) = 0;
    virtual void ShowView(const std::string& id) = 0;
    virtual void HideView(const std::string& id) = 0;
    virtual void MoveView(const std::string& id, AdViewPosition position) = 0;
    virtual void MoveView(const std::string& id, engine::Vec2 topLeft) = 0;
    virtual void SetViewWidth(const std::string& id, float width) = 0;
    virtual void SetViewParameter(const std::string& id, const std::string& key,
                                  const std::string& value) = 0;
    virtual engine::Rect ViewLayout(const std::string& id) const = 0;

private:
    std::array<AdEvents, 4> events;
};

}  // namespace platform
