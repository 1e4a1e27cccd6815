// The short cut into a puzzle, past the start menu, the map and the lock.
#include "data/packs.h"
#include "drive/actions.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/completion.h"
#include "progress/locks.h"

namespace {

// Waits until `fadeDir` is 0. If it is 0 already, the wait itself runs no frame.
void AwaitScreenSwitch(Driver& driver) {
    Dismiss(driver);
    driver.WaitUntil([] { return frontEnd.fadeDir == 0; }, "the screen to switch");
}

// The section is checked against the geometry of the pack that is open now, so the pack must have
// been launched first.
void EnterSection(int section) {
    if (section < 0 || section >= Grid::ActiveGeometry().sections)
        throw DriveError("the pack has no such section");
    // A locked section is opened in the player's progress, so the short cut leaves a lasting
    // change there.
    if (PlayerProgress::IsThisPuzzleLocked(section)) PlayerProgress::OpenMiniPuzzle(section);
    Titles::dismissPuzzleSelectBox();
    Grid::MoveToSection(section);
    Grid::getGridLetters();
    Titles::updateGridTitles();
    grid.lookatanswers = false;
    Grid::SetPuzzleMode();
}

}  // namespace

void OpenStartMenu(Driver& driver) {
    // Already on the start menu there is nothing to leave, and only a switch still under way is
    // waited for.
    if (example.gameStatus != Screen::START_MENU) {
        Dismiss(driver);
        PlayerProgress::CleanUpAfterReturnToMap();
        Titles::dismissPuzzleSelectBox();
        Titles::HideQuestion();
        Grid::LeaveForStartMenu();
    }
    AwaitScreenSwitch(driver);
}

void OpenMap(Driver& driver, Packs pack) {
    // Going by way of the start menu lets this begin from any screen, another pack's puzzle
    // included.
    OpenStartMenu(driver);
    FrontEnd::Launch(pack);
    AwaitScreenSwitch(driver);
    // The launch may end inside a puzzle instead of on the map, and then the map has to be asked
    // for.
    if (example.gameStatus == Screen::PLAYING_GAME) Grid::SetMapMode();
    driver.WaitUntil([] { return grid.viewMode == Grid::kMapView; }, "the map");
}

void OpenPuzzle(Driver& driver, Packs pack, int section) {
    // Both bounds are markers and not packs, so they are refused too. This happens before the game
    // is touched, while a bad section is found only after the pack has opened.
    if (pack <= Packs::NONE || pack >= Packs::LASTOFTHEPACKS) throw DriveError("there is no such pack");
    OpenStartMenu(driver);
    if (pack == Packs::DTC) {
        // For this pack `section` is the index of a themed crossword. It has to be opened and
        // handed to the popup before the launch below.
        if (!PlayerProgress::OpenDTCPuzzle(section)) throw DriveError("there is no such themed crossword");
        popup.dtcpuzzleindex = section;
    }
    FrontEnd::Launch(pack);
    AwaitScreenSwitch(driver);

    // A pack without a family has no section to enter, so the launch alone opens it.
    if (FamilyOf(pack) != PackFamily::None) {
        // A new player's first pack opens straight into a section.
        Grid::setViewMode(Grid::kMapView, Grid::kMapView);
        EnterSection(section);
    }
    driver.Step(3);
}
