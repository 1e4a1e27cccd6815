/*
 * Tracks which crossword clue is selected and whether its simple wording has been paid for.
 * ShowCrypticOrSimple records the selection, and HasPlayerPaidForSimpleClue and SetPaidForSimple
 * then work on that same entry. SetLastClueSelectedData keeps a separate direction and number,
 * used to refresh the title after payment.
 */
#include "progress/cryptic_clues.h"

#include "data/play_state.h"
#include "data/store/crosswords.h"
#include "progress/listener.h"
#include "progress/puzzle_tables.h"

namespace PlayerProgress {

namespace {

constexpr int cluesPerDirection = 20;

// Null when the selection names no clue.
std::uint16_t* SelectedCluesEntry() {
    if (currentpuzzle < 0 || currentpuzzle >= TextDataCreator::crypticPuzzleCount) return nullptr;
    if (currentisacrossordown != 0 && currentisacrossordown != 1) return nullptr;
    if (currentcluenum < 0 || currentcluenum >= cluesPerDirection) return nullptr;
    // Each puzzle has two directions of 20 clues: puzzle 3, direction 1, clue 4 gives (3 * 2 + 1)
    // * 20 + 4 = 144.
    return &CrypticPaidForSimple[(currentpuzzle * 2 + currentisacrossordown) * cluesPerDirection +
                                 currentcluenum];
}

}  // namespace

void SetLastClueSelectedData(bool across, int cluenumber) {
    lasthorizontalhighlight = across;
    lastcluenumber = cluenumber;
}

bool ShowCrypticOrSimple(int puzzle, int acrossordown, int clue) {
    currentpuzzle = puzzle;
    currentisacrossordown = acrossordown;
    currentcluenum = clue;

    const bool paid = HasPlayerPaidForSimpleClue();
    Listener().ShowSimplifyPaid(paid);
    // An unpaid clue stays cryptic; a paid one switches wording on each call, so a second call
    // brings back the first wording.
    showingcrypticclue = !paid || !showingcrypticclue;
    return showingcrypticclue;
}

bool HasPlayerPaidForSimpleClue() {
    const std::uint16_t* entry = SelectedCluesEntry();
    return entry && *entry == 1;
}

void SetPaidForSimple() {
    std::uint16_t* entry = SelectedCluesEntry();
    if (!entry) return;
    *entry = 1;

    // The store asks ShowCrypticOrSimple for the wording, which now flips to the simple one.
    const int puzzle = playState.validGrids[0];
    Listener().setPuzzleTitleString(lasthorizontalhighlight
                                        ? TextDataCreator::getAcrossClueFromClueNumber(puzzle, lastcluenumber)
                                        : TextDataCreator::getDownClueFromClueNumber(puzzle, lastcluenumber));
}

}  // namespace PlayerProgress
