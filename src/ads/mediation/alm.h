// The wrapper around the ad-mediation SDK. It starts the SDK, hands its consent answers to attribution and
// the offerwall, keeps a bank of ad units for each format, and forwards every paid impression.
//
// Call Init, wait for IsInitialised, then give the ad unit ids and the banner position. Where an operation
// takes an id, an empty one lets the bank choose. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/full_screen_bank.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class ALMPage;

class ALM : public engine::Component, public IControlPanelDrawer, public IControlPanelEventHandler {
public:
    using AdInfo = platform::AdInfo;
    using AdError = platform::AdError;
    using AdViewPosition = platform::AdViewPosition;
    using Id = const std::string&;

    // From TopLeft on, numbered as AdViewPosition is.
    enum class BannerPosition {
        Undefined = -1,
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

    struct Settings {
        bool autoInit = true;
        std::string sdkKey;
    };

    struct ConsentData {
        bool gdpr = false;
        bool tracking = false;  // The user's consent in the GDPR region; elsewhere, no opt-out of sale.
        bool doNotSell = false;
        std::string countryCode;
    };

    static inline ALM* Instance = nullptr;

    // In density-independent units, measured at creation. VirtualScreen is the safe area, y from the top.
    static inline engine::Rect VirtualScreen;
    static inline engine::Vec2 VirtualSize{0};
    static inline float ScreenDensity = 1;
    static inline float AdaptiveBannerHeight = 0;

    static inline engine::Event<> OnShowInterstitialEvent;
    static inline engine::Event<const AdInfo&> OnInterstitialAdLoadedEvent;
    static inline engine::Event<const AdError&> OnInterstitialAdLoadFailedEvent;
    static inline engine::Event<const AdError&, Id> OnInterstitialAdBankLoadFailedEvent;
    static inline engine::Event<const AdInfo&> OnInterstitialAdDisplayedEvent;
    static inline engine::Event<const AdError&, const AdInfo&> OnInterstitialAdDisplayFailedEvent;
    static inline engine::Event<const AdInfo&> OnInterstitialAdHiddenEvent;
    static inline engine::Event<> OnShowRewardedEvent;
    static inline engine::Event<const AdInfo&> OnRewardedAdLoadedEvent;
    static inline engine::Event<const AdError&> OnRewardedAdLoadFailedEvent;
    static inline engine::Event<const AdError&, Id> OnRewardedAdBankLoadFailedEvent;
    static inline engine::Event<const AdInfo&> OnRewardedAdDisplayedEvent;
    static inline engine::Event<const AdError&, const AdInfo&> OnRewardedAdDisplayFailedEvent;
    static inline engine::Event<const AdInfo&> OnRewardedAdHiddenEvent;
    static inline engine::Event<const platform::AdReward&, const AdInfo&> OnRewardedAdReceivedRewardEvent;
    // These two are raised by a per-frame routine, never from inside the SDK's notification.
    static inline engine::Event<const AdInfo&> OnBannerAdRevenuePaidEvent;
    static inline engine::Event<const AdInfo&> OnMRecAdRevenuePaidEvent;

    explicit ALM(Settings sceneSettings);
    ~ALM() override;

    // Does nothing while starting or started. After a failed start it asks the SDK again.
    void Init();
    bool IsInitialising() const { return initialising; }
    bool IsInitialised() const { return initialised; }

    void SetUserId(const std::string& id = {});
    // The SDK takes no age restriction.
    void SetPrivacy(std::optional<bool> hasUserConsent, std::optional<bool> isAgeRestrictedUser,
                    std::optional<bool> doNotSell);
    ConsentData GetConsentData() const;
    void TJSetConsent(bool gdpr, bool tracking);
    void ShowCmpForExistingUser(std::function<void(const std::optional<AdError>&)> onDone = {});
    bool HasSupportedCmp() const;
    platform::UserGeography GetConsentFlowUserGeography() const;
    void ShowMediationDebugger();

    void SetInterstitialId(const std::vector<std::string>& ids) { adStatus_Interstitials.SetIds(ids); }
    bool IsInterstitial(Id id) const { return adStatus_Interstitials.Find(id); }
    int MaxInterstitials() const { return adStatus_Interstitials.Count(); }
    bool CanShowInterstitial() const { return CanShowInterstitialId({}); }
    bool CanShowInterstitialId(Id id) const { return initialised && adStatus_Interstitials.CanShow(id); }
    bool ShowInterstitial(std::function<void()> onClosed = {}, Id id = {});
    bool IsShowingInterstitial() const { return !adStatus_Interstitials.showing.empty(); }
    const AdStatus* GetBestInterstitial() const { return adStatus_Interstitials.Best(); }
    double Revenue_Interstitials() const { return adStatus_Interstitials.revenue; }

    void SetRewardedId(const std::vector<std::string>& ids) { adStatus_Rewarded.SetIds(ids); }
    bool IsRewarded(Id id) const { return adStatus_Rewarded.Find(id); }
    int MaxRewarded() const { return adStatus_Rewarded.Count(); }
    bool CanShowRewarded() const { return CanShowRewardedId({}); }
    bool CanShowRewardedId(Id id) const { return initialised && adStatus_Rewarded.CanShow(id); }
    bool ShowRewarded(std::function<void(bool rewarded)> onClosed = {}, Id id = {});
    bool IsShowingRewarded() const { return !adStatus_Rewarded.showing.empty(); }
    const AdStatus* GetBestRewarded() const { return adStatus_Rewarded.Best(); }
    double Revenue_Rewarded() const { return adStatus_Rewarded.revenue; }

    bool AdaptiveBanners = true;
    void SetBannerId(const std::vector<std::string>& ids) { adStatus_Banners.SetIds(ids); }
    bool IsBanner(Id id) const { return adStatus_Banners.Find(id); }
    int MaxBanners() const { return adStatus_Banners.Count(); }
    bool CanShowBanner() const { return CanShowBannerId({}); }
    bool CanShowBannerId(Id id) const;
    void ShowBanner(Id id = {});
    void HideBanner();
    bool IsShowingBanner() const { return !adStatus_Banners.showing.empty(); }
    // The loaded unit with the highest revenue from 0 up, the last among equals; null when there is none.
    const AdStatus* GetBestBanner() const;
    void SetBannerPosition(BannerPosition position);
    void SetBannerPosition(float x, float y);
    void SetBannerPosition_BC(float x, float y, float width);
    void DestroyBanners();
    double Revenue_Banners() const { return adStatus_Banners.revenue; }

    // The wrapper's own medium rectangle lies dormant until it has an id. The game's is MaxMRec.
    void SetMRecId(Id id, int /*bankIndex*/ = 0) { mrecId = id; }
    void CreateAdBanks_MRec(int /*amount*/) {}
    bool CanShowMRec() const { return initialised && !showingMRec && MRecAdInfo(); }
    void ShowMRec();
    void HideMRec();
    bool IsShowingMRec() const { return showingMRec; }
    void SetMRecPosition(AdViewPosition position);
    void SetMRecPosition(float x, float y);
    const std::optional<AdInfo>& MRecAdInfo() const { return mrecAdInfo; }

    // Accepted and ignored: every impression is reported with the default spot.
    void SetFirebaseParameterForBannerImpression(Id /*name*/, Id /*value*/) {}
    void SetFirebaseParameterForInterstitialImpression(Id /*name*/, Id /*value*/) {}
    void SetFirebaseParameterForRewardedImpression(Id /*name*/, Id /*value*/) {}
    void SetFirebaseParameterForMRecImpression(Id /*name*/, Id /*value*/) {}

    void Init(Page) override;
    void Draw(const engine::Rect& rect) override;
    void OnEvent(ControlPanelEvent) override {}

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void OnDevLoggerLogged(engine::LogType type, std::string_view text);
    static inline const DevLogger DL{"ALM", {}, OnDevLoggerLogged};

    friend class ALMPage;

    engine::Routine Initialise();
    void OnSdkInitialised();
    engine::Routine WaitTillInstance(bool gdpr, bool tracking);

    engine::Routine WaitForBannerIds();
    engine::Routine RevenuePaidEventLoop();
    engine::Routine ReloadBanner(std::string id);
    engine::Routine GetBannerLayout();
    void SubscribeToBanners();
    void CreateBanner(AdStatus& unit);
    void DestroyBanner(AdStatus& unit);
    void UpdateBannerPosition(Id id = {});

    engine::Routine WaitForMRecId();
    engine::Routine RevenuePaidEventLoopMRec();
    engine::Routine GetMRecLayout();
    void UpdateMRecPosition();

    Settings settings;
    bool initialising = false;
    bool initialised = false;
    bool waitingForPrivacy = true;  // These two gate nothing: the developer page shows them.
    bool waitingForUserId = true;
    engine::RoutineHandle startRoutine;
    engine::Subscriptions subscriptions;

    FullScreenBank adStatus_Interstitials;
    FullScreenBank adStatus_Rewarded;

    AdBank adStatus_Banners;
    BannerPosition bannerPosition = BannerPosition::Undefined;
    std::optional<engine::Vec2> bannerXYPosition;  // Takes precedence over the named position.
    engine::Rect bannerLayout;
    std::vector<AdInfo> revenuePaidEventAdInfo;

    std::string mrecId;
    std::optional<AdInfo> mrecAdInfo;
    bool showingMRec = false;
    AdViewPosition mrecAdViewPosition = AdViewPosition::Centered;
    std::optional<engine::Vec2> mrecXYPosition;
    engine::Rect mrecLayout;
    std::optional<AdInfo> MrecRevenuePaidEventAdInfo;

    std::unique_ptr<ALMPage> page;
};
