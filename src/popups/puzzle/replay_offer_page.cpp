// Offers to play a completed section again, against the clock.
#include <fmt/format.h>

#include "game/example.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/hints.h"

namespace Popup {
namespace {

using PlayerProgress::costpertimedchallenge;

enum Button { kReplay = 0, kLookAtAnswers = 1 };

void StartOffer() {
    // The unit follows the price: 1 takes the singular text, any other number the plural.
    const std::string& unit = Text(costpertimedchallenge == 1 ? "lowertokenMess" : "lowertokensMess");
    ShowTitle("timechallengecapsMess");
    ShowText(popup.popuptext2, Text("ttcompletedMess"), {.y = 190});
    ShowText(
        popup.popuptext3,
        fmt::format("{} {} {} {}", Text("ttextra2aMess"), costpertimedchallenge, unit, Text("ttextra2bMess")),
        {.y = 100});
    popup.popuptext2->SetLineSpacingScale(0.9f);
    popup.popuptext3->SetLineSpacingScale(0.9f);
    ShowButton(kReplay, "timechallengeMess", {.y = -102});
    ShowButton(kLookAtAnswers, "lookatanswersMess", {.y = -232});
}

void Replay() {
    // Leaves before the grid or the balance is touched, with the offer still undismissed.
    if (PlayerProgress::Tokens < costpertimedchallenge) return PushPage(popupid::NOT_ENOUGH_TOKENS);
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_REPLAY_PUZZLE_START);
    Dismiss(Clock::Stopped);
    // From here the puzzle is set up afresh: the status, the words, the valid grids, their
    // letters, then the titles. The tokens are taken last.
    playState.TTStatus = ReplayStatus::Requested;
    Grid::setWordsForTT();
    Grid::updateValidGrids();
    Grid::getGridLetters();
    Titles::updateGridTitles();
    PlayerProgress::SetTokens(PlayerProgress::Tokens - costpertimedchallenge);
}

// The counterpart of Replay: nothing is charged, the clock runs on, and the grid returns to puzzle
// mode with its navigation buttons.
void LookAtAnswers() {
    UseCloseSound();
    Dismiss(Clock::Running);
    grid.lookatanswers = false;
    Grid::SetPuzzleMode();
    Show(grid.navButtonsContainer);
}

// Any number other than kReplay leads to the answers.
void OnButton(int number) {
    number == kReplay ? Replay() : LookAtAnswers();
}

}  // namespace

const Page replayOfferPage{.start = StartOffer, .button = OnButton};

}  // namespace Popup
