/*
 * Starts the adverts that popups offer, noting in advertIntent what each is to pay for before its
 * flow begins. The popup side also counts free videos towards tokens here and controls the medium
 * rectangle under small panels.
 */
#include "progress/adverts.h"
#include "ads/ads.h"
#include "ads/max_mrec.h"
#include "ads/mediation/alm.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/main.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/hints.h"

namespace Popup {

bool StartRewardedVideo(VideoFor purpose) {
    if (!Ads::instance->IsAVideoAdAvailable()) return false;
    const bool isFree = purpose == VideoFor::FreeCoins || purpose == VideoFor::FreeTokens;
    // These flags are written for every purpose, so that none set for an earlier advert is still
    // standing when this one pays out.
    advertIntent.hintforad = false;
    advertIntent.rewardthisad = isFree || purpose == VideoFor::RewardPage;
    advertIntent.rewardscreenrewardedad = purpose == VideoFor::RewardPage;
    advertIntent.dailyrewardedad = purpose == VideoFor::DailyReward;
    advertIntent.quickplayad = purpose == VideoFor::QuickStart;
    // Left alone for the other purposes, because button 7 reads it to choose between coins and
    // tokens.
    if (isFree) advertIntent.videoAdisCoins = purpose == VideoFor::FreeCoins;
    PlayerProgress::suppressbanners = 1;
    Grid::ShowARewardedAdWithConsentFlow();
    return true;
}

int GivePlayerReward() {
    namespace progress = PlayerProgress;
    constexpr int kTokensPerReward = 2;
    const int watched = progress::AdvertsWatchedCount + 1;
    // With three adverts needed, the first two videos store counts of 1 and 2 and return 0; the
    // third pays 2 tokens, uses up one of the free-token turns and sets the count back to 0.
    const bool due = watched >= progress::AdvertsNeededToGetAToken;
    if (due) {
        progress::GiveTokens(kTokensPerReward);
        progress::SetNumFreeTokensLeftForWatchingAdverts(progress::NumFreeTokensLeftForWatchingAds - 1);
    }
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_NEW_REWARDED_AD_WATCHED);
    progress::SetAdvertsWatchedCount(due ? 0 : watched);
    return due ? kTokensPerReward : 0;
}

bool PlaceMREC() {
    if (Example::GetScreenType() == Example::ScreenType::NORMAL) return false;
    // The offset is set even when the result is false because adverts are off or the rectangle has
    // not loaded.
    MaxMRec::Instance->SetOffsetFactor(Example::GetScreenType() == Example::ScreenType::TALL ? 2.5f : 0.5f);
    return PlayerProgress::NoAdverts == 0 && MaxMRec::Instance->mrecLoaded;
}

void ShowMREC() {
    MaxMRec::Instance->ShowMRec();
}

void HideMREC() {
    MaxMRec::Instance->HideMRec();
    frontEnd.MRECPicture->SetHidden(true);
}

}  // namespace Popup

void Popup2::HintForRewardedAd() {
    // A free reveal needs no advert, so the flags stay as they are.
    if (PlayerProgress::revealletterisfree) return;
    Main::ResetFlagsAfterRewardedAd();
    if (Ads::instance->IsAnInterstitialAdAvailable()) {
        PlayerProgress::suppressbanners = 1;
        advertIntent.rewardthisad = false;
        advertIntent.hintforad = true;
        Grid::ShowAnInterstitialAdWithConsentFlow();
    }
    grid.suppressChartboostThisTime = true;
}

void Popup2::WatchARewardScreenRewardedAd() {
    ALM::Instance->SetFirebaseParameterForRewardedImpression("InGameSpot", "Better puzzle reward");
    Popup::StartRewardedVideo(Popup::VideoFor::RewardPage);
    // Runs the page's button 0 handler as if it had been tapped, whether or not a video started.
    // The intent flags are already written by then.
    Popup::processPopupButtonPress(0);
    grid.suppressChartboostThisTime = true;
}
