/*
 * Gates interstitials, rewarded videos and the banner behind a shared readiness test and one
 * showing flag per format. A start-up routine waits for ALM, starts the banner loop and then sets
 * `initialised`, without which both full-screen formats are refused. Each full-screen request sets
 * its flag from ALM's answer and clears it in the closing callback. The suppression rule may read
 * those flags, so the banner loop can react to an advert that opens or closes.
 */
#include "ads/ad_wrapper.h"

#include <fmt/core.h>

#include "ads/mediation/alm.h"
#include "engine/application.h"
#include "engine/text.h"
#include "support/devpanel/control_panel.h"
#include "support/devpanel/cp.h"

using engine::NextFrame;

engine::Routine AdWrapper::WaitForMediation() {
    while (!ALM::Instance || !ALM::Instance->IsInitialised()) co_await NextFrame();
    StartRoutine(ALMBannerCR());
    subscriptions.Add(ALM::OnRewardedAdLoadedEvent,
                      [](const ALM::AdInfo&) { OnRewardedVideoLoadedEvent.Raise(); });
    initialised = true;
}

engine::Routine AdWrapper::ALMBannerCR() {
    // The reference is kept across frames, so the ALM object must outlive this routine.
    ALM& mediation = *ALM::Instance;
    while (!mediation.CanShowBanner()) co_await NextFrame();
    for (;;) {
        co_await NextFrame();
        // Acts only when the wanted state differs from `showingBanner`, so ALM gets one call per
        // change and not one per frame.
        if (!showingBanner && !supressBanners() && mediation.CanShowBanner()) {
            mediation.ShowBanner();
            showingBanner = true;
        } else if (showingBanner && supressBanners()) {
            mediation.HideBanner();
            showingBanner = false;
        }
    }
}

bool AdWrapper::CanReachMediation() const {
    // Both callers dereference `ALM::Instance` later in the same && chain, so the pointer test has
    // to stay: `initialised` remains true after ALM is gone.
    return engine::device::InternetReachability() != engine::Reachability::NotReachable && initialised &&
           ALM::Instance;
}

bool AdWrapper::CanShowInterstitial() const {
    return CanReachMediation() && !showingInterstitial && ALM::Instance->CanShowInterstitial();
}

bool AdWrapper::CanShowRewardedVideo() const {
    return CanReachMediation() && !showingRewardedVideo && ALM::Instance->CanShowRewarded();
}

bool AdWrapper::ShowInterstitial(std::function<void(bool)> onClosed) {
    if (!CanShowInterstitial()) return false;
    showingInterstitial = ALM::Instance->ShowInterstitial([this, onClosed = std::move(onClosed)] {
        // Cleared before the event and the handler run, so that either may ask for the next
        // interstitial without this flag refusing it.
        showingInterstitial = false;
        OnDidShowInterstitialEvent.Raise();
        if (onClosed) onClosed(true);
    });
    return showingInterstitial;
}

bool AdWrapper::ShowRewardedVideo(std::function<void(bool)> onClosed) {
    if (!CanShowRewardedVideo()) return false;
    showingRewardedVideo = ALM::Instance->ShowRewarded([this, onClosed = std::move(onClosed)](bool rewarded) {
        showingRewardedVideo = false;
        OnDidShowRewardedVideoEvent.Raise(rewarded);
        if (onClosed) onClosed(rewarded);
    });
    return showingRewardedVideo;
}

void AdWrapper::Draw(const engine::Rect&) {
    namespace gui = engine::gui;
    gui::CurrentSkin().SetFontSize(CP::FontSize(0.013f));
    const auto flag = [](std::string_view name, bool value) {
        gui::Label(fmt::format("{}={}", name, engine::BoolText(value)));
    };
    flag("IsInitialised", initialised);
    if (!initialised) return;
    flag("IsShowingBanner", showingBanner);
    flag("IsShowingInterstitial", showingInterstitial);
    flag("IsShowingRewardedVideo", showingRewardedVideo);
    flag("supressBanners", supressBanners());

    const gui::Size row = CP::LO(1, 0.05f);
    // Writes the field that supressBanners() reads, so the banner loop follows the toggle by
    // itself.
    SupressBanners = gui::Toggle(SupressBanners, "Supress banners", row);
    if (CP::ButtonIf(CanShowInterstitial(), "Show interstitial", row)) {
        ControlPanel::Instance->Hide();
        ShowInterstitial();
    }
    if (CP::ButtonIf(CanShowRewardedVideo(), "Show rewarded video", row)) {
        ControlPanel::Instance->Hide();
        ShowRewardedVideo();
    }
}
