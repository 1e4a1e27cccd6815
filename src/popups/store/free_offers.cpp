// The ways to coins and tokens that cost nothing: videos and the offerwall.
#include <fmt/format.h>

#include <cstdint>

#include "ads/offerwall/tj.h"
#include "data/config_handler.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "game/example.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/exchange.h"
#include "services/privacy/privacy_flow.h"
#include "toolkit/touch/custom_input.h"

namespace Popup {
namespace {

using namespace PlayerProgress;
using enum popupid;

// Both the availability check and the call that shows the wall take this name, so the two must
// stay the same.
constexpr const char* kOfferwall = "offerwall";
constexpr float kOfferwallWatchSeconds = 5;
constexpr int kTokensPerReward = 2;
// There is a caption for each number of videos still to watch, up to this one.
constexpr int kLastCaption = 5;

// The priorities are added up, so one source with a priority of 1 is enough to show the video
// button, and a source at 0 adds nothing.
bool HasVideoSource() {
    return VungleRewardedAdsPriority + FlurryRewardedAdsPriority + AdMobRewardedAdsPriority +
               FacebookRewardedAdsPriority + ChartboostRewardedAdsPriority + TapjoyRewardedAdsPriority +
               EngineAdsRewardedAdsPriority + InMobiRewardedAdsPriority + AppLovinRewardedAdsPriority +
               IronSourceRewardedAdsPriority >=
           1;
}

// While tokens are on special offer the wall is neither shown nor asked for, even with Tapjoy on.
bool OffersOfferwall() {
    return GetTapjoyOn() && !Exchange::AreTokensOnSpecialOffer();
}

// Clears the flag as well as refilling the timer, because WatchOfferwall returns at once while the
// flag is still true.
void StartWatchingOfferwall() {
    popup.switchedontapjoybutton = false;
    popup.switchedontapjoybuttontimer = kOfferwallWatchSeconds;
}

// One answer sets both the flag and the button's visibility, so the two agree after each question.
void AskOfferwall() {
    popup.switchedontapjoybutton = TJ::Instance->IsPlacementAvailable(kOfferwall);
    popup.freetokensButton->SetHiddenRecursive(!popup.switchedontapjoybutton);
}

void WatchOfferwall() {
    float& timer = popup.switchedontapjoybuttontimer;
    // The timer is allowed to drop below zero once. From then on it stays there and the asking
    // ends, until StartWatchingOfferwall refills it.
    if (!OffersOfferwall() || popup.switchedontapjoybutton || timer < 0) return;
    const int secondBefore = engine::ToInt(timer);
    timer -= engine::DeltaTime();
    // Asks on the frames where the timer's whole-number value changes, not on every frame. A frame
    // that takes off several seconds still asks just once.
    if (engine::ToInt(timer) != secondBefore) AskOfferwall();
}

void OpenOfferwall() {
    // ProcessTapjoyFreeTokensPressed turned input off before handing this function on. It has to
    // come back ahead of the early return below, or a wall with nothing to show would leave the
    // player without input.
    CustomInput::instance()->SetEnabled(true);
    if (!TJ::Instance->IsPlacementAvailable(kOfferwall)) return;
    setTapJoyPressed();
    TJ::Instance->ShowPlacement(kOfferwall);
    // The button goes away once the wall has been shown, and the watch starts afresh so that it
    // can return when the placement is available again.
    Hide({popup.freetokensButton});
    StartWatchingOfferwall();
}

void CaptionTokenVideo() {
    // With 5 videos needed and 2 watched, 3 are left and the key is watchadd3FlurryIOSMess.
    // Outside 1 to 5 the key without a number is used.
    const int toWatch = AdvertsNeededToGetAToken - AdvertsWatchedCount;
    const bool counted = toWatch >= 1 && toWatch <= kLastCaption;
    popup.watchadvertText->SetText(
        Text(counted ? fmt::format("watchadd{}FlurryIOSMess", toWatch) : "watchaddFlurryIOSMess"));
}

void WatchFreeVideo(VideoFor purpose, int leftToday, popupid usedUpPage) {
    // The daily allowance is tested first, so a used-up allowance never starts a video. The click
    // is logged on all three paths, whether or not a video plays.
    if (leftToday <= 0)
        PushPage(usedUpPage);
    else if (!StartRewardedVideo(purpose))
        PushPage(FLURRY_ADS_NOT_AVAILABLE);
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_NEW_REWARDED_AD_CLICKED);
}

std::string Allowance(std::string_view videosKey, int rewardEach, std::string_view closingKey) {
    // The count is widened to 64 bits before the multiplication, so a large configured limit can't
    // overflow an int. A limit of 10 videos at 2 tokens each reads as 20.
    return fmt::format("{} {} {}", Text("todaysallowance1Mess"),
                       std::int64_t{ConfigHandler::GetInt(videosKey)} * rewardEach, Text(closingKey));
}

// Serves several popups and picks its text by popupID. The two used-up pages state the day's
// allowance, and any other id says there is nothing to watch.
void OpenNoVideo() {
    if (popup.popupID == FLURRY_ADS_ERROR) RestoreBox();
    TurnOffEverything();
    ShowBackButton();
    const Look allowanceLook{.y = 152, .scale = 0.6f};
    if (popup.popupID == USED_UP_FLURRY_ADS)
        ShowText(popup.popuptext2,
                 Allowance("MaxWatchableAdvertsForFreeTokenPerDay", kTokensPerReward, "todaysallowance2Mess"),
                 allowanceLook);
    else if (popup.popupID == USED_UP_FREECOIN_ADS)
        ShowText(popup.popuptext2,
                 Allowance("MaxWatchableAdvertsForFreeCoinsPerDay", NumFreeCoinsAwardedForWatchingAd,
                           "todaysallowance2bMess"),
                 allowanceLook);
    else
        ShowText(popup.popuptext2, Text("nothingtowatchMess"),
                 {.y = popup.popupID == FLURRY_ADS_ERROR ? 220 : 152});
}

void OpenFreeToken() {
    RestoreBox();
    TurnOffEverything();
    ShowBackButton();
    ShowTitle("tokensMess");
    ShowButton(0, "youreceiveMess", {.y = 172});
    // Button 0 serves as a picture of the reward here. It is locked, and freeTokenPage names no
    // handler for presses.
    popup.popupButton[0]->SetLocked(true);
    Place(popup.popupLabel[0], {.scale = 0.5f});
    ShowText(popup.popupLabel2[0], Text("freetokenMess"), {.scale = 0.37f});
    ShowTick(0, {.y = 172});
}

}  // namespace

const Page noVideoPage{.open = OpenNoVideo};
const Page freeTokenPage{.open = OpenFreeToken};

void ShowFreeCoinsOffer() {
    if (HasVideoSource()) Show(popup.watchadvertButton, {.x = 0});
    // Sets the caption straight away, so the page doesn't open with an old one and wait for its
    // first step.
    StepFreeCoinsOffer();
}

void StepFreeCoinsOffer() {
    const int toWatch = AdvertsNeededToGetACoin - AdvertsFreeCoinsWatchedCount;
    // Unlike the token caption, this one has no version without a number, so a count outside 1 to
    // 5 falls back to 1. With 7 needed and 1 watched, 6 are left and caption 1 is used.
    const int caption = toWatch >= 1 && toWatch <= kLastCaption ? toWatch : 1;
    popup.watchadvertText->SetText(
        engine::ReplaceAll(Text(fmt::format("watchadd{}FreeCoinsIOSMess", caption)), "x",
                           std::to_string(NumFreeCoinsAwardedForWatchingAd)));
}

void ShowFreeTokensOffers() {
    if (HasVideoSource()) Show(popup.watchadvertButton, {.x = GetTapjoyOn() ? 150 : 0});
    CaptionTokenVideo();
    if (!OffersOfferwall()) return;
    // With a video source the two buttons stand side by side at -150 and 150. Without one the
    // offerwall's button takes the middle.
    popup.freetokensButton->SetLocalPositionX(HasVideoSource() ? -150 : 0);
    // This must come before AskOfferwall, since it clears the flag that the answer sets. The other
    // way round, a button already on show would still be asked about.
    StartWatchingOfferwall();
    AskOfferwall();
}

void StepFreeTokensOffers() {
    // Refreshed on each step, because the number of videos watched can change while the page is
    // open.
    CaptionTokenVideo();
    WatchOfferwall();
}

void WatchFreeCoinsVideo() {
    WatchFreeVideo(VideoFor::FreeCoins, NumFreeCoinsLeftForWatchingAds, USED_UP_FREECOIN_ADS);
}

void WatchFreeTokensVideo() {
    // USED_UP_FLURRY_ADS is the token page's limit, for which OpenNoVideo shows the token
    // allowance. Coins have USED_UP_FREECOIN_ADS.
    WatchFreeVideo(VideoFor::FreeTokens, NumFreeTokensLeftForWatchingAds, USED_UP_FLURRY_ADS);
}

}  // namespace Popup

void Popup2::ProcessTapjoyFreeTokensPressed() {
    // Input stays off while the privacy flow runs. OpenOfferwall, passed on as the callback, turns
    // it on again.
    CustomInput::instance()->SetEnabled(false);
    Example::StartRoutine(PrivacyFlow::Instance->OnView(Popup::OpenOfferwall));
}
