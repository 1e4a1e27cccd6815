/*
 * Forwards the game's advert requests to AdWrapper and gives it the rule that keeps the banner
 * away. When an advert closes, the action stored at that moment runs, even if it was set after the
 * request. AdWrapper polls the rule, and the rule in turn reads AdWrapper's showing flags.
 */
#include "ads/ads.h"

#include "ads/ad_wrapper.h"
#include "ads/offerwall/tj.h"
#include "progress/adverts.h"
#include "progress/puzzle_status.h"
#include "services/help/hsx.h"
#include "services/more_games/more_games.h"

namespace {

// Runs a copy, since the action may replace itself.
void Run(std::function<void()> action) {
    if (action) action();
}

}  // namespace

void Ads::Start() {
    // AdWrapper::Instance must be set before this runs.
    AdWrapper::Instance->supressFunc = SupressBanners;
}

bool Ads::IsAnInterstitialAdAvailable() const {
    return AdWrapper::Instance->CanShowInterstitial();
}

bool Ads::IsAVideoAdAvailable() const {
    return AdWrapper::Instance->CanShowRewardedVideo();
}

bool Ads::ShowAnInterstitialAd() {
    return AdWrapper::Instance->ShowInterstitial([this](bool) { Run(interstitialAdPlayed); });
}

bool Ads::ShowAVideoAd() {
    return AdWrapper::Instance->ShowRewardedVideo([this](bool) { Run(videoAdPlayed); });
}

bool Ads::SupressBanners() {
    if (PlayerProgress::NoAdverts == 1 || PlayerProgress::suppressbanners == 1) return true;
    const AdWrapper* wrapper = AdWrapper::Instance;
    if (wrapper && (wrapper->IsShowingRewardedVideo() || wrapper->IsShowingInterstitial())) return true;
    if (HSX::Instance && HSX::Instance->IsSessionActive) return true;
    if (MoreGames::IsVisible()) return true;
    if (TJ::Instance && TJ::Instance->IsShowingPlacement()) return true;
    // With no other reason to suppress, the banner still waits until the first puzzle is beaten.
    return !PlayerProgress::HasPlayerBeatenFirstPuzzle();
}
