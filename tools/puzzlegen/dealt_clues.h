// The clues that the crossword families show, dealt exactly as the build deals them but written nowhere,
// for the checks that read what a player meets.
#pragma once

#include "puzzlegen/output.h"

namespace puzzlegen {

enum class Family { Giant, Tower, Diamond, Themed, Climber, Cryptic, CrypticSimple };

// "giant", "cryptic-simple".
std::string_view FamilyName(Family family);

struct DealtClue {
    Family family = Family::Giant;
    ShownClue shown;
    // The data file that shows it, as "ZEVK_Puzzle3".
    std::string file;
};

// Every clue of the giant, tower, diamond, themed, climber and cryptic packs, the cryptic ones without the
// length that follows them. The old diamond pack, which is never played, is left out.
std::vector<DealtClue> DealClues(const std::string& content);

}  // namespace puzzlegen
