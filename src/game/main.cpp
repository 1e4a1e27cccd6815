/*
 * Starts the services of the main scene and connects the advert callbacks. What cannot begin at
 * once is left to routines that look again each frame, so Start itself never waits.
 */
#include "game/main.h"

#include "ads/ads.h"
#include "ads/mediation/alm.h"
#include "ads/offerwall/tj.h"
#include "engine/clock.h"
#include "game/example.h"
#include "game/startup/init_services.h"
#include "platform/social.h"
#include "services/social/social_gaming_manager.h"

namespace Main {
namespace {

using engine::NextFrame;

// SocialGamingManager::system is null until the manager has set it up, so Init waits for the
// pointer.
engine::Routine StartLeaderboards() {
    while (!SocialGamingManager::system) co_await NextFrame();
    SocialGamingManager::system->Init();
}

// The balance is asked for one frame after TJ reports that it is ready.
engine::Routine RequestFirstBalance() {
    while (!TJ::Instance->IsInitialised()) co_await NextFrame();
    co_await NextFrame();
    TJ::Instance->RequestCurrencyBalance();
}

}  // namespace

// initServices starts out null and is used on the first line, so it must be set before this is
// called.
void Start() {
    initServices->Initialize();
    Example::StartRoutine(StartLeaderboards());
    Example::StartRoutine(RequestFirstBalance());
    platform::Get<platform::Social>().Initialise();
    Ads::instance->videoAdPlayed = OnVideoAdPlayed;
    Ads::instance->interstitialAdPlayed = OnInterstittialAdPlayed;
    // Only an interstitial earns a hint: one that never showed must not claim the next video.
    ALM::OnShowRewardedEvent.Subscribe([] { advertIntent.hintforad = false; });
}

MoreGames::Config MGconfig() {
    return {.live = true, .gameId = "zevk", .language = engine::SystemLanguage::English};
}

void RunFast() {
    engine::SetTargetFrameRate(60);
}
void RunSlow() {
    engine::SetTargetFrameRate(30);
}

}  // namespace Main
