/*
 * Records advert events: the interstitial count and the no-adverts switch go through StoreSetting,
 * while the flags beside them are assigned directly.
 */
#include "progress/adverts.h"

#include "progress/services.h"

namespace PlayerProgress {

void IncreaseTotalInterstitialssWatched() {
    StoreSetting(totalInterstitialsWatched, totalInterstitialsWatched + 1);
    justwatchedaninterstitial = true;
}

void SetNoAdverts() {
    StoreSetting(NoAdverts, 1);
    recalcscreen = true;
}

void setTapJoyPressed() {
    Services().RemoveBannerAd();
    tapjoyhasbeenpressed = 1;
}

}  // namespace PlayerProgress
