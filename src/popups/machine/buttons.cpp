/*
 * Routes button presses and the back key to the handlers that PageOf gives for popup.popupID. A
 * missing handler is skipped, except that the X button falls back to DefaultClose and the back key
 * to the X button.
 */
#include "game/example.h"
#include "game/main.h"
#include "game/sfx.h"
#include "play/info.h"
#include "popups/popup.h"

namespace Popup {
namespace {

constexpr int kFreeVideoButton = 7;
constexpr int kCloseButton = 255;

bool soundsAsClose = false;

void PressFreeVideo() {
    StartRewardedVideo(advertIntent.videoAdisCoins ? VideoFor::FreeCoins : VideoFor::FreeTokens);
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_NEW_REWARDED_AD_CLICKED);
}

}  // namespace

void processPopupButtonPress(int number) {
    popup.buttonPress = number;
    // Cleared before the handler and read after it, so UseCloseSound affects one press only.
    soundsAsClose = false;
    if (number == kFreeVideoButton)
        PressFreeVideo();
    else if (const auto button = PageOf(popup.popupID).button)
        button(number);
    Sfx::Play(soundsAsClose ? "xbutton" : "select");
}

void UseCloseSound() {
    soundsAsClose = true;
}

void processXButtonPress() {
    Sfx::Play("xbutton");
    info.suppressnextpuzzlebutton = false;
    info.allowforcepuzzleselect = true;
    popup.buttonPress = kCloseButton;
    if (popup.popupID == popupid::NONE) return;
    const auto close = PageOf(popup.popupID).close;
    close ? close() : DefaultClose();
}

void processBackButtonPress() {
    if (popup.popupMenuArrayIndex <= 0) return;
    Sfx::Play("backbutton");
    // Runs before PopPage, while popupID still names the page being left.
    if (const auto back = PageOf(popup.popupID).back) back();
    PopPage();
}

void OnBackKey() {
    if (popup.popupStatus != popupstatus::WAITING_FOR_INPUT) return;
    if (!popup.backButton->hidden()) return processBackButtonPress();
    const auto backKey = PageOf(popup.popupID).backKey;
    backKey ? backKey() : processXButtonPress();
}

void DefaultClose() {
    ResetMedalSwarm();
    Dismiss(Clock::RunningUnlessOnMap);
}

void CloseAndRunClock() {
    // Unlike DefaultClose, this restarts the clock on the map too.
    Dismiss(Clock::Running);
}

// As a page's close or backKey this keeps the popup up, where a null entry would lead to the
// default close.
void StayOpen() {}

}  // namespace Popup
