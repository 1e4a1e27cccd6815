// Two pages that only congratulate: on a replay won, and on a pack's last word.
#include "data/pack_state.h"
#include "game/example.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "popups/puzzle/result_cup.h"

namespace Popup {
namespace {

void StartReplayWon() {
    Sfx::Play("fanfare1");
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_REPLAY_PUZZLE_WON);
    if (AnyCodewords()) Titles::SwitchOffAnswerTiles();
    Hide({popup.xButton});
    ShowTitle("sectionsuperstarMess");
    ShowText(popup.popuptext2, Text("sectionsuperstar2Mess"), {.y = 100, .scale = 0.6f});
    ShowContinue(-122);
}

// Lowers the timer flag before closing, then returns to the map rather than to the puzzle.
void LeaveReplay(int) {
    popup.restartTimerFlag = false;
    CloseAtOnce();
    Grid::SetMapMode();
}

void StartEverythingFound() {
    ShowTitle("congratulationsMess");
    ShowText(popup.popuptext2, Text("everythingfoundfoundMess"), {.y = 210, .scale = 0.6f});
    ShowResultCup(-40);
    ShowContinue(-262);
}

}  // namespace

// The cross is hidden and close is StayOpen, so the continue button, through LeaveReplay, is the
// way out.
const Page replayWonPage{.start = StartReplayWon, .button = LeaveReplay, .close = StayOpen};
// The page has one button, so its number is ignored; the popup is dismissed with the clock
// stopped.
const Page everythingFoundPage{.start = StartEverythingFound, .button = [](int) { Dismiss(Clock::Stopped); }};

}  // namespace Popup
