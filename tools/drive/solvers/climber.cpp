/*
 * Answers the climber's clues by tapping letter tiles. AnswerClimberClue corrects and completes
 * the word for the current clue, then waits for the climb to end. SolveClimber repeats this down
 * to clue 0 and relies on the player's progress to name the next clue after each answer.
 */
#include <algorithm>

#include "data/event_state.h"
#include "drive/solvers/events.h"
#include "drive/solvers/solvers.h"
#include "game/tutorials.h"
#include "play/climber/chain.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/event_progress.h"

namespace {

void TapTile(Driver& driver, char letter) {
    const auto tile = std::ranges::find_if(titles.answertile, [letter](const Titles::AnswerTiles& each) {
        return each.shown() && each.letter() == letter;
    });
    if (tile == titles.answertile.end()) throw DriveError(std::string("no tile shows ") + letter);
    driver.Tap(tile->answerbutton);
}

}  // namespace

void AnswerClimberClue(Driver& driver) {
    Dismiss(driver);
    if (Grid::IsClimberIntro()) driver.Tap(grid.playnowButton);
    driver.Step(2);
    const Grid::ChainClue clue(PlayerProgress::CrosswordClimberClueOn);
    // Wrong letters go back first, since the second pass fills only empty slots. With the answer
    // CAT and C, O and a gap given, this pass taps the O, and the next places A and T.
    for (int slot = 0; slot < clue.length(); ++slot) {
        if (tutorials.doingTutorial) Dismiss(driver);
        if (grid.answergiven[slot] != clue.answer[slot] && grid.answergiven[slot] != Grid::kEmptyPlace)
            driver.Tap(grid.SpecialModeButtons[slot]);
    }
    for (int slot = 0; slot < clue.length(); ++slot) {
        // A tutorial can begin between two taps and would take the next one, so this is asked
        // before each slot.
        if (tutorials.doingTutorial) Dismiss(driver);
        if (grid.answergiven[slot] == Grid::kEmptyPlace) TapTile(driver, clue.answer[slot]);
    }
    driver.WaitUntil([] { return !Grid::IsClimberMoving(); }, "the climb to the next clue");
}

void SolveClimber(Driver& driver) {
    // Clues count down: from clue 2, the turns are 2, 1 and 0. If progress has not moved by
    // exactly one, the answer did not count, and the check stops the run.
    for (int clue = PlayerProgress::CrosswordClimberClueOn; clue >= 0; --clue) {
        if (PlayerProgress::CrosswordClimberClueOn != clue) throw DriveError("the climber refused an answer");
        AnswerClimberClue(driver);
    }
}
