/*
 * Carries out requested screen changes and controls the dark veil behind popups. processFade
 * either shows the veil for a popup, performs a pending switch or returns the fade values to rest.
 * SwitchScreen chooses a setup function from newGameStatus, and that function hides, shows and
 * locks the controls of the menu, map and grid. Once the setup is done, gameStatus is brought up
 * to date and the screen is entered in the history.
 */
#include <algorithm>

#include "data/packs.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/daily_modes.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"

namespace FrontEnd {
namespace {

constexpr float kPopupVeil = 0.6f;
constexpr float kHeadingsOffScreen = 380;

bool IsAnEventActive() {
    return packState.puzzleplaying == Packs::CROSSWORDCLIMBER || packState.puzzleplaying == Packs::JIGSAW;
}

// Depends on the order of the Packs enumerators: a pack counts from DTC up to, but not including,
// LASTOFTHEPACKS.
bool IsASingleModeActive() {
    return packState.puzzleplaying >= Packs::DTC && packState.puzzleplaying < Packs::LASTOFTHEPACKS;
}

// The start menu locks both groups, the map locks just the counters, and the puzzle screen locks
// neither.
void LockTopBar(bool counters, bool pause) {
    info.topTouchButtonsContainer->SetLockedRecursive(counters);
    info.pauseButton->SetLockedRecursive(pause);
    info.salepauseButton->SetLockedRecursive(pause);
}

void HideGridsMenuControls() {
    grid.logo->SetHidden(true);
    Nui::SetHiddenRecursive(
        {grid.likethistrythese, grid.PromoStreakFromFrontEnd, grid.googleSignIn, grid.googleAchievements},
        true);
}

void setupStartMenu() {
    AllPackFlagsToFalse();
    frontEnd.packmedalspeed = 1;
    setStartMenuItemsHidden(false);
    Grid::SetupColourSwatches();
    grid.logo->SetLocalPositionY(1000);
    grid.logo->SetHiddenRecursive(false);
    frontEnd.backcolour = 0;
    ShowDailyButtons();
    // Keep this order: the first call hides the three-jigsaw button, which the second may show.
    DealWithMainMenuEventButtons(false);
    DealWithMainMenuThreeJigsawEventButtons(false);
    TurnOnPromoStreakOnFrontEnd();

    Info::MoveHeadingsBar(kHeadingsOffScreen);
    SetpuzzleMapContainerHiddenRecursive(true);
    Titles::setPuzzleTitleViewable(true);
    LockTopBar(true, true);
    Grid::SetgridContainerHiddenRecursive(true);
    Titles::SwitchOffAnswerTiles();
    Nui::SetHiddenRecursive({titles.prevcluebox, titles.nextcluebox, frontEnd.puzzleBackgroundContainer,
                             grid.gridtouch, grid.navButtonsContainer},
                            true);
}

// The fact of the day and missing letters get the navigation buttons once they are complete. Other
// packs, the old daily diamond apart, need the first new puzzles to be open and no event in play.
bool PuzzleHasNavButtons() {
    switch (packState.puzzleplaying) {
        case Packs::OLDDAILYDIAMOND: return true;
        case Packs::FOTD: return PlayerProgress::FOTDPuzzleStatus == PlayerProgress::StatusComplete;
        case Packs::MISSINGLETTERS:
            return PlayerProgress::MissingLettersPuzzleStatus == PlayerProgress::StatusComplete;
        default: return !IsAnEventActive() && PlayerProgress::AreFirstNewPuzzlesOpen();
    }
}

void setupGame() {
    SetpuzzleMapContainerHiddenRecursive(false);
    Grid::SetMapModeIconTextures();
    frontEnd.puzzleBackgroundContainer->SetHiddenRecursive(false);
    LockTopBar(false, false);
    grid.navButtonsContainer->SetHiddenRecursive(!PuzzleHasNavButtons());
    Grid::SetgridContainerHiddenRecursive(false);
    grid.gridtouch->SetHidden(false);
    Titles::updateGridTitles();
    example.updateTimeFlag = true;
    // Runs after the touch area was shown above, and takes it away again for events and when
    // AnySevenWords holds.
    if (IsAnEventActive() || AnySevenWords()) {
        grid.gridtouch->SetHiddenRecursive(true);
        grid.gridtouch->SetDisabledRecursive(true);
    }
}

void RecentreGrid() {
    const bool fromTheCorner = packState.puzzleplaying == Packs::DTC;
    // Without an active family the grid goes to Raruriz, except for DTC, where None itself is
    // passed on.
    const PackFamily family =
        ActiveFamily() == PackFamily::None && !fromTheCorner ? PackFamily::Raruriz : ActiveFamily();
    MoveGridToFirstSection(family);
}

void setupMapSelection() {
    // Events have no map, so the map container and its icons are left alone, and the function
    // returns before the titles and recentring.
    if (!IsAnEventActive()) {
        SetpuzzleMapContainerHiddenRecursive(false);
        Grid::SetMapModeIconTextures();
    }
    frontEnd.puzzleBackgroundContainer->SetHiddenRecursive(true);
    Grid::setViewMode(1, 1);
    grid.gridtouch->SetHidden(false);
    // Also closes an open message box and hides the event buttons.
    setStartMenuItemsHidden(true);
    LockTopBar(true, false);
    if (IsAnEventActive()) return;

    if (titles.titleboxContainer->hidden() && packState.puzzleplaying != Packs::OLDDAILYDIAMOND)
        RecentreGrid();
    Titles::updateGridTitles();
}

// A single mode and a new player's first puzzle are reached without passing through the map.
void OpenPuzzleDirectly() {
    HideGridsMenuControls();
    // This path does not run setupGame, so it is the map setup that puts the start menu away
    // before puzzle mode is set.
    setupMapSelection();
    grid.lookatanswers = false;
    Grid::SetPuzzleMode();
}

void RecordInHistory(Screen screen) {
    // Reading the flag also clears it, so one press of the back button keeps just one switch out.
    if (std::exchange(frontEnd.backButtonPressed, false)) return;
    // The index stops at the end of the array. With ten slots, an index of 9 stays at 9 and the
    // newest screen overwrites the last entry.
    example.menuArrayIndex = std::clamp<int>(example.menuArrayIndex + 1, 0, example.menuArray.size() - 1);
    example.menuArray[example.menuArrayIndex] = screen;
}

void SwitchScreen() {
    Grid::SetupColourSwatches();
    Info::MoveHeadingsBar(0);
    // Done before the setup functions run, so that the switch is not repeated next frame and a
    // value they set here is not wiped.
    frontEnd.fadeDir = frontEnd.fadeVal = 0;

    if (example.newGameStatus == Screen::START_MENU) {
        setupStartMenu();
    } else if (example.newGameStatus == Screen::MAP_SELECTION) {
        HideGridsMenuControls();
        setupMapSelection();
    } else if (PlayerProgress::HasPlayerBeatenFirstPuzzle() && !IsASingleModeActive()) {
        // Any status other than the start menu and the map is treated as the puzzle screen, here
        // or in the branch below.
        setupGame();
    } else {
        OpenPuzzleDirectly();
    }
    // Until this line gameStatus still names the screen being left.
    example.gameStatus = example.newGameStatus;
    RecordInHistory(example.newGameStatus);
}

}  // namespace

void CreateVeil() {
    // Taller than the longest screen, which also lifts the root.
    frontEnd.fadebackground = MenuBuilder().Picture({.id = "mainmenubackground",
                                                     .layer = example.fadeBlendRenderer,
                                                     .parent = example.root,
                                                     .size = {1200, 2400},
                                                     .colour = engine::kClear,
                                                     .depth = 1,
                                                     .hidden = true});
}

void processFade() {
    NuiPicture* veil = frontEnd.fadebackground;
    // Returns before the fade values are looked at, so a pending switch waits until the popup has
    // gone. A popup still in PRESTART does not hold it up.
    if (popup.doingPopup && popup.popupStatus != Popup::popupstatus::PRESTART) {
        veil->SetColour(engine::kBlack.WithAlpha(kPopupVeil));
        veil->SetHidden(frontEnd.suppressfadebackground);
        return;
    }

    if (frontEnd.fadeVal < frontEnd.fadeDir) {
        veil->SetHidden(true);
        SwitchScreen();
    } else {
        // Also the resting path: with both values at 0 the subtraction goes below fadeDir, and the
        // values return to 0. That is how the veil is hidden again after a popup closes.
        frontEnd.fadeVal -= 2.5f * engine::DeltaTime();
        if (frontEnd.fadeVal <= frontEnd.fadeDir) {
            frontEnd.fadeDir = frontEnd.fadeVal = 0;
            veil->SetHidden(true);
        }
    }
    veil->SetColour(engine::kBlack.WithAlpha(frontEnd.fadeVal));
}

}  // namespace FrontEnd
