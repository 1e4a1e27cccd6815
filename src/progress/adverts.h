// The counters and switches of adverts and the offerwall.
#pragma once

#include "progress/saving.h"

namespace PlayerProgress {

// 1 when adverts are off for good.
inline int NoAdverts = 0;
// Banners are held back while this is non-zero.
inline int suppressbanners = 0;
inline int totalInterstitialsWatched = 0;
inline bool justwatchedaninterstitial = false;

// Counts of this run and play day, which pace the adverts.
inline int numpuzzlesopenthissession = 0;
inline int numpuzzlesbeatenthissession = 0;
inline int numpuzzlesforadthissession = 0;

// Rewards still to be had today, and videos watched toward the next one.
inline int NumFreeTokensLeftForWatchingAds = 0;
inline int NumFreeCoinsLeftForWatchingAds = 0;
inline int AdvertsWatchedCount = 0;
inline int AdvertsFreeCoinsWatchedCount = 0;

inline int VideoAdvertStartPoint = 0;
inline int LastTapjoyAmount = 0;
inline int NumTimesShownDoublerAdvert = 0;
inline int tapjoyhasbeenpressed = 0;
inline bool performdailycheckforfreetokenbuttons = false;

// The rest come from the configuration.
inline int AdvertsNeededToGetAToken = 0;
inline int AdvertsNeededToGetACoin = 0;
inline int NumFreeCoinsAwardedForWatchingAd = 0;
inline int CrosswordClimberNumFreeCoinsAwardedForWatchingAd = 0;
inline int RewardScreenRewardTokens = 0;
inline int allowfreetokensbutton = 0;
inline int TapjoyOn = 0;
inline int ChartBoostOnBootup = 0;
inline int VungleRewardedAdsPriority = 0, FlurryRewardedAdsPriority = 0, AdMobRewardedAdsPriority = 0,
           FacebookRewardedAdsPriority = 0, ChartboostRewardedAdsPriority = 0, TapjoyRewardedAdsPriority = 0,
           EngineAdsRewardedAdsPriority = 0, InMobiRewardedAdsPriority = 0, AppLovinRewardedAdsPriority = 0,
           IronSourceRewardedAdsPriority = 0;
inline int ChartboostInterstitialOn = 0, AmazonInterstitialOn = 0, FacebookInterstitialOn = 0,
           InMobiInterstitialOn = 0, AppLovinInterstitialOn = 0, TapjoyInterstitialOn = 0,
           AdMobInterstitialOn = 0, IronSourceInterstitialOn = 0;
inline int VungleGender = 0, VungleAge = 0, VungleRewardScreenRewardTokens = 0;

void IncreaseTotalInterstitialssWatched();
// Also asks for a new screen layout.
void SetNoAdverts();
// Removes the banner and notes that the offerwall was opened.
void setTapJoyPressed();

inline bool GetTapjoyOn() {
    return TapjoyOn == 1;
}
inline void resetjustwatchedaninterstitial() {
    justwatchedaninterstitial = false;
}
inline void setsuppressbanners(int suppress) {
    suppressbanners = suppress;
}
inline void SetNumFreeTokensLeftForWatchingAdverts(int num) {
    StoreSetting(NumFreeTokensLeftForWatchingAds, num);
}
inline void SetNumFreeCoinsLeftForWatchingAdverts(int num) {
    StoreSetting(NumFreeCoinsLeftForWatchingAds, num);
}
inline void SetAdvertsWatchedCount(int num) {
    StoreSetting(AdvertsWatchedCount, num);
}
inline void SetAdvertsFreeCoinsWatchedCount(int num) {
    StoreSetting(AdvertsFreeCoinsWatchedCount, num);
}
inline void SetVideoAdvertStartPoint(int num) {
    StoreSetting(VideoAdvertStartPoint, num);
}
inline void SetLastTapjoyAmount(int num) {
    StoreSetting(LastTapjoyAmount, num);
}
inline void SetNumTimesShownDoublerAdvert(int num) {
    StoreSetting(NumTimesShownDoublerAdvert, num);
}

}  // namespace PlayerProgress
