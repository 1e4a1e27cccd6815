// The controller's step: the modal layers and the clocks, then whichever screen is up.
#include <algorithm>

#include "ads/offerwall/tj.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/android_quit.h"
#include "game/daily_rewards.h"
#include "game/example.h"
#include "game/offer_nudges.h"
#include "game/quests.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/puzzle_status.h"
#include "progress/saving.h"
#include "progress/solved_cells.h"

namespace Example {
namespace {

using AndroidQuit::BackAction;

constexpr float kQuestClockSeconds = 10;
constexpr float kBootPlacementDue = 3;

bool DoneTapjoyPlacementOnBootup = false;

// Adds the frame's time, and takes out and answers the whole seconds.
int TakeWholeSeconds(float& accumulator) {
    accumulator += engine::DeltaTime();
    const int seconds = engine::ToInt(accumulator);
    // The fraction stays for the next frame: 0.7 plus a frame of 0.5 makes 1.2, which answers 1
    // and leaves 0.2.
    accumulator -= static_cast<float>(seconds);
    return seconds;
}

void RecalculateScreen() {
    const float lift = Grid::BottomBannerAdjustment();
    example.root->SetLocalPositionY(lift);
    grid.background->SetLocalPositionY(-lift);
    Grid::gridboxoffsetcalc();
    SetupGridCamera();
    // The request is cleared once the work is done, so Update does not repeat it until the flag is
    // set again.
    PlayerProgress::recalcscreen = false;
}

void RunTokenClock() {
    // A long frame is counted second by second: 2.3 seconds take two tokens' seconds off, and 0.3
    // waits.
    for (int seconds = TakeWholeSeconds(example.tokentimeDelta); seconds > 0; --seconds) {
        PlayerProgress::DecTokenTime();
        Info::UpDateTokenText();
    }
}

void RunPlayClocks() {
    for (int seconds = TakeWholeSeconds(example.timeDelta); seconds > 0; --seconds)
        PlayerProgress::IncMainTime();
    example.timeDelta5 += engine::DeltaTime();
    if (example.timeDelta5 < kQuestClockSeconds) return;
    // Starts again from zero, so anything above ten seconds is dropped, and a very long frame
    // still counts as a single quest step.
    example.timeDelta5 = 0;
    Quests::QuestTimeProgressed();
    PlayerProgress::SetMainTimeSave();
}

void StartReplay() {
    // Leaving Requested makes this run once for each request, whether StepPuzzle or StepMap sees
    // it first.
    playState.TTStatus = ReplayStatus::Playing;
    grid.lookatanswers = false;
    Grid::SetPuzzleMode();
    Grid::setWordsForTT();
    Info::UpDateProgressText();
}

// The section's shape is the one that play draws and fills, so that a replay can always be finished.
bool IsReplaySolved() {
    for (int square = 0; square < Grid::ActiveGeometry().squareCount(); ++square) {
        if (PlayerProgress::GetSolvedGridStatus(Grid::CellOf(square)) != 1) return false;
    }
    return true;
}

// Time spent on a replay is not play time.
void CheckReplay() {
    // The answer is thrown away, so whole seconds of a replay do not reach IncMainTime. Only a
    // fraction below one second stays in timeDelta.
    TakeWholeSeconds(example.timeDelta);
    if (!IsReplaySolved()) return;
    // Once the status is no longer Playing, StepPuzzle stops calling this, so the popup is queued
    // a single time.
    playState.TTStatus = ReplayStatus::Finished;
    Popup::QueueAPopup(Popup::popupid::PUZZLE_REPLAY_SECTION_WON, false);
}

void StepPuzzle() {
    // While viewMode and viewModeAim differ, the view is between its two states, and neither line
    // applies: the back action keeps its last value.
    if (grid.viewMode == 0 && grid.viewModeAim == 0) AndroidQuit::backStatus = BackAction::PauseMenu;
    if (grid.viewMode == 1 && grid.viewModeAim == 1) AndroidQuit::backStatus = BackAction::StartMenu;
    SeeIfPromoteASaleOrSpecialOfferPopup();
    DealWithGivingDailyRewards();

    // Compares by the order of ReplayStatus, so a status added to the enum must be placed with
    // this test in mind. Aiming at another view than 0 calls the replay off.
    if (playState.TTStatus >= ReplayStatus::Playing && grid.viewModeAim > 0) {
        playState.TTStatus = ReplayStatus::Off;
        Info::UpDateProgressText();
    }
    if (playState.TTStatus == ReplayStatus::Requested) StartReplay();

    Info::AnimateVCText();
    Grid::DealWithToggleViewMode();
    Grid::ScrollAroundGrid();
    Grid::PulseAffordable();
    Grid::HighlightTouchedWordInGrid();
    Grid::UpdateMeshForGridText();

    // With the flag down, both the play clocks and the check for a finished replay stand still.
    if (!example.updateTimeFlag) return;
    if (playState.TTStatus == ReplayStatus::Playing && !IsItANonCrosswordTypePuzzle()) {
        CheckReplay();
    } else {
        RunPlayClocks();
    }
}

void StepMap() {
    AndroidQuit::backStatus = BackAction::StartMenu;
    Info::AnimateVCText();
    Grid::ScrollAroundGrid();
    Grid::PulseAffordable();
    Grid::DealWithToggleViewMode();
    // A replay requested from the map also needs the valid grids, letters and titles brought up to
    // date, after StartReplay has set the words.
    if (playState.TTStatus == ReplayStatus::Requested) {
        StartReplay();
        Grid::updateValidGrids();
        Grid::getGridLetters();
        Titles::updateGridTitles();
    }
    SeeIfPromoteASaleOrSpecialOfferPopup();
    DealWithGivingDailyRewards();
}

// The offerwall may greet the player once in each run.
void StepStartMenu() {
    AndroidQuit::backStatus = BackAction::Quit;
    if (!PlayerProgress::GetTapjoyOn() || !PlayerProgress::HasPlayerBeatenFirstPuzzle() ||
        DoneTapjoyPlacementOnBootup || frontEnd.ShowPackMedalAnim) {
        return;
    }
    // Only time spent in this step counts towards the three seconds, because the early return
    // above skips the addition.
    if (example.DelayOnTapjoyPlacementOnBootup < kBootPlacementDue) {
        example.DelayOnTapjoyPlacementOnBootup += engine::DeltaTime();
    } else if (TJ::Instance->IsPlacementAvailable("MainMenuAfterBootup")) {
        PlayerProgress::suppressbanners = 1;
        TJ::Instance->ShowPlacement("MainMenuAfterBootup");
        DoneTapjoyPlacementOnBootup = true;
    } else {
        // Not available yet: going back to 1 rather than 0 means that the next question comes
        // after two more seconds, not three.
        example.DelayOnTapjoyPlacementOnBootup = 1;
    }
}

}  // namespace

// Runs the work shared by all screens first, then the step of the one screen in gameStatus. Popups
// and tutorials are therefore handled before the screen's step reads their results.
void Update() {
    if (PlayerProgress::recalcscreen) RecalculateScreen();
    grid.TimeDoingNothing += engine::DeltaTime();
    Popup::processPopup();
    Tutorials::processTutorial();
    FrontEnd::processFade();
    PlayerProgress::SaveProgress();
    RunTokenClock();
    example.advertTime = std::max(example.advertTime - engine::DeltaTime(), 0.f);

    switch (example.gameStatus) {
        case Screen::START_MENU: StepStartMenu(); break;
        case Screen::PLAYING_GAME: StepPuzzle(); break;
        case Screen::MAP_SELECTION: StepMap(); break;
    }
}

}  // namespace Example
