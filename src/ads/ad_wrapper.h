// The layer between the game's facade and ALM. It knows which advert is on screen, and in every frame shows
// or hides the banner as the suppression rule says.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/subscriptions.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class AdWrapper : public engine::Component, public IControlPanelDrawer {
public:
    static inline AdWrapper* Instance = nullptr;

    static inline engine::Event<> OnRewardedVideoLoadedEvent;
    static inline engine::Event<> OnDidShowInterstitialEvent;
    static inline engine::Event<bool> OnDidShowRewardedVideoEvent;

    // Suppresses banners whatever `supressFunc` says.
    bool SupressBanners = false;
    std::function<bool()> supressFunc;

    void SetBannerSupressFunction(std::function<bool()> rule) { supressFunc = std::move(rule); }
    bool supressBanners() const { return SupressBanners || (supressFunc && supressFunc()); }

    bool IsInitialised() const { return initialised; }
    bool IsShowingInterstitial() const { return showingInterstitial; }
    bool IsShowingRewardedVideo() const { return showingRewardedVideo; }
    bool IsShowingBanner() const { return showingBanner; }

    bool CanShowInterstitial() const;
    bool CanShowRewardedVideo() const;

    // These answer whether showing has started; only then is the handler called.
    bool ShowInterstitial(std::function<void(bool)> onClosed = {});
    bool ShowRewardedVideo(std::function<void(bool rewarded)> onClosed = {});

    void Draw(const engine::Rect& rect) override;

protected:
    void OnCreate() override { Instance = this; }
    void Start() override { StartRoutine(WaitForMediation()); }
    void OnDestroy() override { Instance = nullptr; }

private:
    static inline const DevLogger DL{"AdWrapper"};

    engine::Routine WaitForMediation();
    engine::Routine ALMBannerCR();
    bool CanReachMediation() const;

    bool initialised = false;
    bool showingInterstitial = false;
    bool showingRewardedVideo = false;
    bool showingBanner = false;
    engine::Subscriptions subscriptions;
};
