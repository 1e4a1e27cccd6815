/*
 * Switches between the puzzle view and the section map by moving one number, viewMode, towards
 * viewModeAim. Button handlers and setViewMode only set the aim or call out; the per-frame
 * DealWithToggleViewMode does the moving. The first step of a switch unhides the view being
 * entered, and the arrival hides the one being left, then runs what waits for it: the toggle
 * button and quick-start offer on the puzzle side, the rating prompt and interstitial on the map
 * side. The state is shared through grid, so the order of calls within a frame matters.
 */
#include "play/screen/view.h"

#include "ads/ads.h"
#include "ads/chart_boost_assistant.h"
#include "ads/mediation/alm.h"
#include "data/packs.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/completion.h"
#include "progress/hints.h"
#include "progress/letter_states.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/solved_cells.h"
#include "progress/streak.h"

namespace Grid {
namespace {

using namespace PlayerProgress;

// At 60 frames a second a step is about 1.67, more than the whole distance of 1, so a switch ends
// in one frame; at 120 it is 0.83 and takes two.
constexpr float kViewsPerSecond = 100;
constexpr int kSectionsBeforeQuickStart = 3;
constexpr int kSectionsBeforeInterstitials = 5;

bool IsSectionUntouched() {
    const int section = playState.validGrids[0];
    if (AnyQuotefalls() || AnyWordSlide()) return LettersAssigned(section, packState.puzzleplaying) == 0;
    // The kind is part of the loop condition, so other kinds skip the loop and are judged by the
    // puzzle's status alone.
    for (int word = 0; AnySevenWords() && word < SevenWordsWords; ++word) {
        if (GetSolvedGridStatus(section * SevenWordsWords + word) != 0) return false;
    }
    return GetStatusOfThisPuzzle(section) == StatusNotStarted;
}

void OfferQuickStart() {
    if (AllowQuickStart != 1 || IsOneWordPuzzle() || HasOwnBoard() || !IsSectionUntouched()) return;
    if (AnyCodewords() || AnyCryptograms() || GetNumberOfSectionsCompleted() >= kSectionsBeforeQuickStart) {
        Popup::QueueAPopup(Popup::popupid::QUICKSTART, true);
    }
}

void ConsiderReturnInterstitial() {
    // The exchange reads and clears the flag in one go, ahead of the other tests, so it is used up
    // by this return even when no advert would have been shown.
    if (std::exchange(grid.suppressChartboostThisTime, false)) return;
    if (NoAdverts != 0 || grid.rateThisAppFlag || grid.firsttimeonmap || NeedToShowStreak) return;
    if (GetNumberOfSectionsCompleted() < kSectionsBeforeInterstitials ||
        !Ads::instance->IsAnInterstitialAdAvailable())
        return;
    ALM::Instance->SetFirebaseParameterForInterstitialImpression("InGameSpot", "Return to map");
    grid.holdstreakandmedalforad = true;
    ChartBoostAssistant::instance->NewShowInterstitial();
}

void MoveTowardsPuzzle() {
    // Exact comparison works because an arrival assigns the aim itself, so this holds only on the
    // first step away from the map.
    if (grid.viewMode == kMapView) {
        SetgridContainerHiddenRecursive(false);
        frontEnd.puzzleBackgroundContainer->SetHiddenRecursive(false);
        highlightfirstemptyclue();
    }
    grid.oldviewMode = grid.viewMode;
    // Packs outside the sections take the whole distance at once, whatever the frame time.
    grid.viewMode -= IsOutsideSections() ? kMapView : kViewsPerSecond * engine::DeltaTime();
    if (grid.viewMode > grid.viewModeAim) return;

    grid.viewMode = grid.viewModeAim;
    grid.viewModeChangedFlag = true;
    startNavButtons();
    FrontEnd::SetpuzzleMapContainerHiddenRecursive(true);
    OfferQuickStart();
}

void MoveTowardsMap() {
    if (grid.viewMode == kPuzzleView) {
        FrontEnd::SetpuzzleMapContainerHiddenRecursive(false);
        SetMapModeIconTextures();
    }
    grid.oldviewMode = grid.viewMode;
    grid.viewMode += kViewsPerSecond * engine::DeltaTime();
    if (grid.viewMode < grid.viewModeAim) return;

    grid.viewMode = grid.viewModeAim;
    grid.viewModeChangedFlag = true;
    SetgridContainerHiddenRecursive(true);
    Nui::SetHiddenRecursive({grid.navButtonsContainer, frontEnd.puzzleBackgroundContainer}, true);
    DealWithRateThisApp();
    grid.delaytoshowstreakandmedal = 0.05f;
    ConsiderReturnInterstitial();
}

bool IsToggleWanted() {
    if (HasOwnBoard()) return false;
    if (IsCurrentPuzzleComplete()) return IsOneWordPuzzle() || grid.lookatanswers;
    if (IsOneWordPuzzle() || grid.starthighlightedLetter != kNoSquare) return false;
    // The last test keeps a button that is already showing, so it does not vanish when the other
    // two stop holding.
    return AreFirstNewPuzzlesOpen() || packState.puzzleplaying == Packs::OLDDAILYDIAMOND ||
           !grid.navButtonsContainer->hidden();
}

}  // namespace

void DealWithToggleViewMode() {
    const Color backing = grid.gridbackgroundcolour;
    grid.gridbackground->SetColour(backing.WithAlpha(backing.a * (1 - grid.viewMode)));
    grid.gridbackground->SetTextureIndex(IsOutsideSections() ? 1 : 0);

    // On arrival MoveTowardsPuzzle or MoveTowardsMap sets the flag after this line. In the next
    // frame oldviewMode still differs, so the flag holds once more; then the two are made equal
    // and it drops.
    grid.viewModeChangedFlag = grid.viewMode == grid.viewModeAim && grid.oldviewMode != grid.viewMode;
    if (grid.viewModeChangedFlag) grid.oldviewMode = grid.viewMode;
    if (grid.viewMode > grid.viewModeAim) MoveTowardsPuzzle();
    if (grid.viewMode < grid.viewModeAim) MoveTowardsMap();
    EaseMapZoom();
}

void setViewMode(float mode, float modeaim) {
    // Setting both alike means that a jump straight to the aim is not taken for an arrival.
    grid.oldviewMode = grid.viewMode = mode;
    grid.viewModeAim = modeaim;
    grid.forceupdateofmapspritecolours = true;
}

void startNavButtons() {
    grid.navButtonsContainer->SetHiddenRecursive(!IsToggleWanted());
}

void OnTogglePressed() {
    FrontEnd::VibrateForButtonPress();
    CleanUpAfterReturnToMap();
    Titles::HideQuestion();
    if (AnySevenWords()) grid.gridtouch->SetDisabledRecursive(false);

    if (IsOutsideSections() || packState.puzzleplaying == Packs::DTC) return LeaveForStartMenu();
    // Tests the aim and not viewMode, so a press during a switch turns it round.
    if (grid.viewModeAim == kPuzzleView) return SetMapMode();
    grid.lookatanswers = false;
    SetPuzzleMode();
}

void OnNextPuzzlePressed() {
    FrontEnd::VibrateForButtonPress();
    Sfx::Play("select");
    const Packs next = playState.NextPuzzleAction;
    if (next == Packs::NONE) return BringOnTitleBoxFromHighLightAffordable();
    NextPuzzleReturnToMap(FamilyOf(next) == PackFamily::None ? -frontEnd.xscroll
                                                             : FrontEnd::GetXcoOfPack(next));
}

void LeaveForStartMenu() {
    suppressbanners = 0;
    Popup::ReturnToStartMenu();
}

}  // namespace Grid
