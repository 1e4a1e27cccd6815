// What happens when an advert ends.
#include "data/pack_state.h"
#include "data/packs.h"
#include "engine/clock.h"
#include "game/daily_rewards.h"
#include "game/example.h"
#include "game/main.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "popups/machine/adverts.h"
#include "progress/adverts.h"
#include "progress/currency.h"

namespace Main {
namespace {

namespace progress = PlayerProgress;
using Example::setUpFlurryAnalyticsEvent;
using Tutorials::Currency;
using Tutorials::FlyToCounter;
using enum Example::flurryEvent;

constexpr Vec2 kRewardPageOrigin{0, 112};
constexpr Vec2 kStoreOrigin{0, -320};
constexpr int kCoinShower = 20;

// Both kinds of advert run this first, so it happens whichever branch follows.
void NoteAdvertEnded() {
    sessionState.timeoflastad = engine::GameTime();
    grid.holdstreakandmedalforad = false;
}

void FinishWith(Example::flurryEvent event) {
    setUpFlurryAnalyticsEvent(event);
    ResetFlagsAfterRewardedAd();
}

void PayDoubleDailyReward() {
    for (int pair = 0; pair < 10; ++pair) {
        // These flights are only the show, ten coins and ten tokens by turns; the reward itself is
        // given by ActuallyGiveDailyRewards below.
        FlyToCounter(kRewardPageOrigin, Currency::Coin, 1);
        FlyToCounter(kRewardPageOrigin, Currency::Token, 1);
    }
    Example::ActuallyGiveDailyRewards(2);
    advertIntent.dailyrewardedad = false;
    setUpFlurryAnalyticsEvent(FE_DOUBLE_DAILY_REWARD_AD_WATCHED);
}

void PayRewardPageBonus() {
    // With rewardthisad off, no currency is paid and the advert is logged as one that opened a
    // puzzle.
    if (!advertIntent.rewardthisad) return FinishWith(FE_OPEN_PUZZLE_FOR_AD);
    if (advertIntent.rewardedadsisCoins) {
        progress::SetCoins(
            progress::AddCurrency(progress::Coins, advertIntent.rewardscreenrewardedadCoinsToGive));
        // The shower is 20 coins whatever the sum, while the token branch flies as many as it
        // gives.
        FlyToCounter(kRewardPageOrigin, Currency::Coin, kCoinShower);
    } else {
        progress::GiveTokens(advertIntent.rewardscreenrewardedadTokensToGive);
        FlyToCounter(kRewardPageOrigin, Currency::Token, advertIntent.rewardscreenrewardedadTokensToGive);
    }
    FinishWith(FE_NEW_REWARDSCREENREWARDED_AD_WATCHED);
}

void CountFreeCoinsVideo() {
    int watched = progress::AdvertsFreeCoinsWatchedCount + 1;
    // If three videos are needed and two are counted, this one pays out and the stored count
    // returns to 0; with none counted it only stores 1. The number of payouts left falls by one
    // for each payout, not for each video.
    if (watched >= progress::AdvertsNeededToGetACoin) {
        progress::IncreaseCoins2(packState.puzzleplaying == Packs::CROSSWORDCLIMBER
                                     ? progress::CrosswordClimberNumFreeCoinsAwardedForWatchingAd
                                     : progress::NumFreeCoinsAwardedForWatchingAd);
        // The shown total is matched to the new one before the text is refreshed from it.
        progress::coinsshowing = progress::Coins;
        Info::UpDateVCText();
        progress::SetNumFreeCoinsLeftForWatchingAdverts(progress::NumFreeCoinsLeftForWatchingAds - 1);
        FlyToCounter(kStoreOrigin, Currency::Coin, kCoinShower);
        watched = 0;
    }
    setUpFlurryAnalyticsEvent(FE_NEW_REWARDED_AD_WATCHED);
    progress::SetAdvertsFreeCoinsWatchedCount(watched);
}

void CountFreeTokensVideo() {
    // GivePlayerReward runs first, and its result is the number of tokens to fly.
    FlyToCounter(kStoreOrigin, Currency::Token, Popup::GivePlayerReward());
}

}  // namespace

void OnVideoAdPlayed() {
    NoteAdvertEnded();
    example.showingFAAFullscreenCompletedFlag = true;
    // The order of these tests matters. ResetFlagsAfterRewardedAd leaves rewardthisad on, so the
    // hint, daily and reward page flags must be tried before it, or their videos would be counted
    // as store videos.
    if (advertIntent.hintforad) return FinishWith(FE_HINT_FOR_AD);
    if (advertIntent.dailyrewardedad) return PayDoubleDailyReward();
    if (advertIntent.rewardscreenrewardedad) return PayRewardPageBonus();
    if (advertIntent.rewardthisad)
        return advertIntent.videoAdisCoins ? CountFreeCoinsVideo() : CountFreeTokensVideo();
    FinishWith(advertIntent.quickplayad ? FE_QUICKPLAY_FOR_AD : FE_OPEN_PUZZLE_FOR_AD);
}

void OnInterstittialAdPlayed() {
    NoteAdvertEnded();
    progress::IncreaseTotalInterstitialssWatched();
    // Without a hint pending, the intent flags are left as they are.
    if (advertIntent.hintforad) FinishWith(FE_HINT_FOR_AD);
}

void ResetFlagsAfterRewardedAd() {
    // This one rests at true, so a video with no other purpose counts towards the store's free
    // coins or tokens.
    advertIntent.rewardthisad = true;
    advertIntent.dailyrewardedad = false;
    advertIntent.quickplayad = false;
    advertIntent.hintforad = false;
    advertIntent.rewardscreenrewardedad = false;
}

}  // namespace Main
