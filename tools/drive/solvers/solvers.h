// One solver for each kind of puzzle. Each finishes the puzzle on screen by taps and drags alone, from any
// state that a player could have left it in, and calls Dismiss when a tip or popup gets in the way.
#pragma once

#include "drive/actions.h"

// Every kind with words in squares: the crosswords, the fact of the day and missing letters.
void SolveCrossword(Driver& driver);
void SolveCodewords(Driver& driver);
void SolveCryptogram(Driver& driver);
void SolveQuotefall(Driver& driver);
void SolveWordSlide(Driver& driver);
void SolveSevenWords(Driver& driver);
// Climbs to the top.
void SolveClimber(Driver& driver);
// Places every piece in the tray.
void SolveJigsaw(Driver& driver);
