/*
 * Chooses the solver for the open puzzle, by pack for the two events and by family for the rest.
 */
#include "data/pack_state.h"
#include "drive/solvers/solvers.h"
#include "game/example.h"

void Solve(Driver& driver) {
    // Comes before the status check, so the jigsaw is not required to be in PLAYING_GAME.
    if (packState.puzzleplaying == Packs::JIGSAW) return SolveJigsaw(driver);
    if (example.gameStatus != Screen::PLAYING_GAME) throw DriveError("no puzzle is open");
    if (packState.puzzleplaying == Packs::CROSSWORDCLIMBER) return SolveClimber(driver);
    switch (ActiveFamily()) {
        case PackFamily::Codewords: return SolveCodewords(driver);
        case PackFamily::Cryptograms: return SolveCryptogram(driver);
        case PackFamily::Quotefalls: return SolveQuotefall(driver);
        case PackFamily::WordSlide: return SolveWordSlide(driver);
        case PackFamily::SevenWords: return SolveSevenWords(driver);
        // Families without a case of their own, None among them, are solved as crosswords.
        default: return SolveCrossword(driver);
    }
}
