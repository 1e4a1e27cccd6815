/*
 * Coroutines and callbacks that connect the game to the offerwall, the cross-promotion page,
 * analytics, consent and ad mediation. The start-up routines wait a moment or poll once a frame,
 * and outcomes come back through callbacks that set status fields and flags on the shared example
 * object. Ad mediation depends on consent: PrivacyInit starts the flow, its completion callback
 * initialises mediation, and ALMCR waits for that before it sets the ad units.
 */
#include "game/service_glue.h"

#include "ads/advertising.h"
#include "ads/mediation/alm.h"
#include "ads/offerwall/offerwall_credit.h"
#include "ads/offerwall/tj.h"
#include "engine/log.h"
#include "game/achievements.h"
#include "game/example.h"
#include "game/main.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/saving.h"
#include "services/analytics/fa.h"
#include "services/more_games/more_games.h"
#include "services/privacy/privacy_flow.h"
#include "services/social/social_gaming_manager.h"
#include "toolkit/touch/custom_input.h"

namespace Example {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// An offer may be credited some time after its page has closed.
Routine RequestTJPoints() {
    // The waits add up: the balance is asked for about 3, 13 and 33 seconds after the page closes.
    // A request that returns false is repeated in the next frame until one is accepted.
    static constexpr float kDelays[] = {3, 10, 20};
    for (const float delay : kDelays) {
        co_await WaitSeconds(delay);
        while (!TJ::Instance->RequestCurrencyBalance()) co_await NextFrame();
    }
}

// Keeps the credit handler alive for as long as the host node holds this component; it needs no
// step of its own.
struct OfferwallListener : engine::Component {
    OfferwallListener() : Component(engine::StepPhase::Never) {}

    OfferwallCredit credit{[](int amount) {
        PlayerProgress::SetTokens(PlayerProgress::AddCurrency(PlayerProgress::Tokens, amount));
        // Saved at once, so that tokens already credited are not lost if the game is closed soon
        // afterwards.
        PlayerProgress::ForcePrefsSave();
    }};
};

// Undoes the input lock of PrivacyInit. Without this call the player could not touch anything
// after the consent flow.
void PrivacyKickoffOnDone() {
    CustomInput::instance()->SetEnabled(true);
    ALM::Instance->Init();
}

}  // namespace

void ListenToOfferwall() {
    example.host->node().Add<OfferwallListener>();
    TJ::OnPlacementClosedEvent.Subscribe([](const std::string&) {
        // Asks once straight away, then lets the delayed requests catch a credit that arrives
        // late.
        TJ::Instance->RequestCurrencyBalance();
        StartRoutine(RequestTJPoints());
    });
}

Routine CBandFAAInit() {
    co_await WaitSeconds(1);
    // Set before loading starts, so that the callbacks below are what move the status on to ready
    // or failed.
    example.CBMoreAppsStatus = CBStatus::CB_CACHE_NOTREADY;
    MoreGames::Load(Main::MGconfig());
    MoreGames::onLoadSucceeded.Subscribe([] { OnCBCacheMoreAppsCompleted(true); });
    MoreGames::onLoadFailed.Subscribe([] { OnCBCacheMoreAppsCompleted(false); });
    MoreGames::onClose.Subscribe([] {
        onShowingCBMoreAppsCompleted();
        PlayerProgress::suppressbanners = 0;
    });
}

Routine FAABootStuff() {
    co_await WaitSeconds(1);
    example.userID = engine::device::UniqueId();
    FA::Instance->SetUserId(example.userID);
}

Routine PrivacyInit() {
    co_await WaitSeconds(2);
    PrivacyFlow::Instance->SetLanguage(engine::device::Language());
    // Touches are blocked before the flow starts and until its callback runs. This routine itself
    // ends without waiting for the flow.
    CustomInput::instance()->SetEnabled(false);
    StartRoutine(PrivacyFlow::Instance->OnStart(PrivacyKickoffOnDone));
}

Routine ALMCR() {
    while (!ALM::Instance) co_await NextFrame();
    // Besides choosing the side for the banner, this call updates the grid's own record of it, so
    // both agree.
    const bool bannerAtBottom = GetScreenType() == ScreenType::TALL;
    ALM::Instance->SetUserId();
    const AdUnitIds units = AdUnitIds::FromSettings();

    while (!ALM::Instance->IsInitialised()) co_await NextFrame();
    // The unit ids and the position are set only after initialisation, while the user id above
    // needs just the instance.
    ALM::Instance->SetRewardedId({units.rewarded});
    ALM::Instance->SetBannerId({units.banner});
    ALM::Instance->SetInterstitialId({units.interstitial});
    ALM::Instance->SetBannerPosition(bannerAtBottom ? ALM::BannerPosition::BottomCenter
                                                    : ALM::BannerPosition::TopCenter);
}

void onShowingCBMainInterstitialCompleted() {
    example.showingCBMainInterstitialCompletedFlag = true;
}
void onShowingCBMoreAppsCompleted() {
    example.showingCBMoreAppsCompletedFlag = true;
}
void RemoveBannerAd() {
    example.FAABottomBannerStatus = CBStatus::CB_CACHE_FAIL;
}

void OnCBCacheMoreAppsCompleted(bool success) {
    example.CBMoreAppsStatus = success ? CBStatus::CB_CACHE_READY : CBStatus::CB_CACHE_FAIL;
}

void GameCenterReportManager() {
    // Must come before the loop, which logs the percentages from the shared achievements object.
    Achievements::getAchievementPerCent();
    for (int slot = 0; slot < Achievements::kCount; ++slot) {
        engine::LogInfo("Reporting Achievement {} value = {}", slot, achievements.achievementPerCent[slot]);
        Achievements::ReportToPlatform(slot);
    }
}

}  // namespace Example
