// The pages that hide the box and hand the screen to an advert or to the other games. Each waits for the
// report that this has closed, and does not wait when there was nothing to show.
#include "ads/chart_boost_assistant.h"
#include "ads/mediation/alm.h"
#include "game/example.h"
#include "play/grid.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "services/more_games/more_games.h"

namespace Popup {
namespace {

// RestoreBox runs first, so that its hiding cannot undo what PopPage brings up.
void ReturnToPageBeneath() {
    RestoreBox();
    PopPage();
}

void OpenVideo() {
    Hide({popup.popupContainer});
    example.advertTime = 2;
    // Cleared before the video starts: a flag left from an earlier one would make StepVideo close
    // the page at once, and clearing it later could wipe out a fresh report.
    example.showingFAAFullscreenCompletedFlag = false;
    ALM::Instance->SetFirebaseParameterForRewardedImpression("InGameSpot", "Sponsored Puzzle");
    if (!StartRewardedVideo(VideoFor::FreeTokens) || !grid.adcompleted) ReturnToPageBeneath();
}

void StepVideo() {
    if (example.showingFAAFullscreenCompletedFlag) ReturnToPageBeneath();
}

void StartInterstitial() {
    Hide({popup.popupContainer});
    KeepAsRootPage();
    example.showingCBMainInterstitialCompletedFlag = false;
    PlayerProgress::suppressbanners = 1;
    const auto done = Example::onShowingCBMainInterstitialCompleted;
    Example::StartRoutine(ChartBoostAssistant::instance->ShowCBInterstitialAfterSmallDelay(done, done));
}

void StepInterstitial() {
    // Dismisses the popup as a whole, where the other two pages go back to the one beneath.
    if (example.showingCBMainInterstitialCompletedFlag) popup.popupStatus = popupstatus::DISMISS_POPUP;
}

void ReturnToPauseMenu() {
    // This page has to be popped first; otherwise the pause menu would take its place and then be
    // popped itself.
    ReturnToPageBeneath();
    ReplaceTopPage(popupid::MAIN_GAME_PAUSE);
}

void OpenMoreGames() {
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_MORE_GAMES_CLICKED);
    Hide({popup.popupContainer});
    example.showingCBMoreAppsCompletedFlag = false;
    PlayerProgress::suppressbanners = 1;
    // On success the page stays and StepMoreGames waits for the flag. Otherwise there is no report
    // to wait for, so the banner setting is undone and the pause menu returns at once.
    if (MoreGames::Show()) return;
    PlayerProgress::suppressbanners = 0;
    ReturnToPauseMenu();
}

void StepMoreGames() {
    if (example.showingCBMoreAppsCompletedFlag) ReturnToPauseMenu();
}

}  // namespace

const Page sponsoredVideoPage{.open = OpenVideo, .step = StepVideo, .close = ReturnToPageBeneath};
const Page interstitialPage{.start = StartInterstitial, .step = StepInterstitial};
// StayOpen leaves the completion flag as the way out, while the video page also goes back when it
// is closed.
const Page moreGamesPage{.open = OpenMoreGames, .step = StepMoreGames, .close = StayOpen};

void RestoreBox() {
    Show(popup.popupContainer);
    Hide({popup.popupsubTitle, popup.specialbackground, popup.backButton});
    popup.popuphelpbutton->SetHiddenRecursive(!popup.includehelpbutton);
    // This only hides: with unread messages the mark is not touched here.
    if (popup.UnreadhelpMessages == 0) Hide({popup.popuphelpexclamation});
}

}  // namespace Popup
