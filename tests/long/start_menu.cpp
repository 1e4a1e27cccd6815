/*
 * Finds the way back by looking afresh before each move: it waits, sees what lies on top, and
 * answers with one tap, dismissal or back key. No route is remembered, so the order in which the
 * cases are tested decides the move.
 */
#include "long/start_menu.h"

#include <fmt/core.h>

#include "drive/actions.h"
#include "engine/ui/canvas.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"

namespace {

using Popup::popupid;

constexpr int kMostMoves = 24;
constexpr int kMainMenuButton = 9;
constexpr int kYesButton = 1;

// A page that is up but not yet taking input does not match, and falls through to the plain
// dismissal.
bool IsWaitingOn(popupid page) {
    return popup.doingPopup && popup.popupStatus == Popup::popupstatus::WAITING_FOR_INPUT &&
           Popup::TopPage() == page;
}

// A popup still queued or a fade under way also means not there yet.
bool IsOnStartMenu() {
    return example.gameStatus == Screen::START_MENU && frontEnd.fadeDir == 0 && !popup.doingPopup &&
           popup.popupQueue[0] == popupid::NONE;
}

}  // namespace

// In a puzzle the back key opens the pause menu, whose main-menu button asks for a yes.
void ReturnToStartMenu(Driver& game) {
    for (int move = 0; move < kMostMoves; ++move) {
        // The wait lets the last move take effect before the screen is judged.
        game.Wait(0.5f);
        if (IsOnStartMenu()) return;
        // An outside page, such as help, lies over everything.
        if (engine::ui::IsModalShown()) {
            Dismiss(game);
        } else if (IsWaitingOn(popupid::MAIN_GAME_PAUSE)) {
            game.Tap(popup.popupButton[kMainMenuButton]);
        } else if (IsWaitingOn(popupid::MAIN_MENU_RETURN)) {
            game.Tap(popup.popupButton[kYesButton]);
        } else if (popup.doingPopup || popup.popupQueue[0] != popupid::NONE) {
            // Must come after the two named pages, which it would otherwise catch too.
            Dismiss(game);
        } else if (!titles.titleboxContainer->hidden()) {
            game.Tap(titles.titleboxxButton);
        } else {
            game.Back();
        }
    }
    throw DriveError(
        fmt::format("the start menu was out of reach from screen {}, view {}, popup {} at status {}, page {}",
                    static_cast<int>(example.gameStatus), grid.viewMode, static_cast<int>(popup.popupID),
                    static_cast<int>(popup.popupStatus), static_cast<int>(Popup::TopPage())));
}
