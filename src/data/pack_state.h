// The active pack and the start strip's tables, with the tests on them. The front end owns this state; it
// lives here because the puzzle store and player progress branch on it.
#pragma once

#include <array>

#include "data/packs.h"

inline constexpr int stripPackCount = 81;
inline constexpr int stripTableSize = 150;

std::array<Packs, stripPackCount> DefaultPackOrder();

struct PackState {
    Packs puzzleplaying = Packs::NONE;
    Packs protectpuzzleplaying = Packs::NONE;

    int numpacksinplay = stripPackCount;
    std::array<Packs, stripPackCount> packorder = DefaultPackOrder();

    // Filled by the front end when it lays out the strip. A pack moves from openpacks to beatenpacks once
    // its completion has been celebrated; unused entries are NONE.
    std::array<Packs, stripTableSize> openpacks{};
    std::array<Packs, stripTableSize> beatenpacks{};
    std::array<bool, stripTableSize> visiblepacks{};
    std::array<float, stripTableSize> packstartxcoords{};
    std::array<float, stripTableSize> packendxcoords{};
    int ShowPackMedalAnimWhichPack = 0;  // a strip position

    // Today's daily-puzzle reward; both are 0 until it has been drawn.
    int DDcoinsreward = 0;
    int DDtokensreward = 0;
};

extern PackState packState;

void AllPackFlagsToFalse();

// Borrows the active pack. There is one slot: a caller that nests two borrowings keeps the outer pack itself.
void ProtectAndSetPuzzlePlaying(Packs pack);
void RestorePuzzlePlaying();

PackFamily ActiveFamily();
bool AnyRaruriz();
bool AnyNewDailyDiamond();
bool AnyTower();
bool AnyCodewords();
bool AnyWordSlide();
bool AnyQuotefalls();
bool AnyCryptic();
bool AnySevenWords();
bool AnyCryptograms();

// The active pack when it is of that family, else NONE.
Packs GetPackIDForRaruriz();
Packs GetPackIDForNewDailyDiamond();
Packs GetPackIDForTower();
Packs GetPackIDForCodewords();
Packs GetPackIDForWordSlide();
Packs GetPackIDForQuotefalls();
Packs GetPackIDForSevenWords();
Packs GetPackIDForCryptograms();

// Whether the active pack's map is 10 x 10 puzzles.
bool IsItA10x10Puzzle();
bool IsItANonCrosswordTypePuzzle();
// Whether the next-puzzle suggestion is a daily mode or the jigsaw.
bool IsItAASpecialPuzzleNext();

// The pack's position on the strip. A pack that is not on it gives -1 and 0 respectively.
int FindPackNum(Packs pack);
int FindPackNumFromPackID(Packs pack);
