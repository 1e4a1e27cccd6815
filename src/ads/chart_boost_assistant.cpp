/*
 * Requests interstitials through Ads, either at once with the banner suppressed or after a
 * 0.8-second wait with handlers for closing and refusal.
 */
#include "ads/chart_boost_assistant.h"

#include "ads/ads.h"
#include "progress/adverts.h"

namespace {

constexpr float SmallDelay = 0.8f;

}  // namespace

void ChartBoostAssistant::NewShowInterstitial() {
    PlayerProgress::suppressbanners = 1;
    Ads::instance->ShowAnInterstitialAd();
}

engine::Routine ChartBoostAssistant::ShowCBInterstitialAfterSmallDelay(std::function<void()> onClosed,
                                                                       std::function<void()> onRefused) {
    co_await engine::WaitSeconds(SmallDelay);
    // Stored before the request, so the action is in place whenever the advert closes.
    Ads::instance->interstitialAdPlayed = std::move(onClosed);
    if (!Ads::instance->ShowAnInterstitialAd() && onRefused) onRefused();
    co_await engine::NextFrame();
}
