// Clues that the crosswords show too often for one answer. Clues that differ by a word or two count as one:
// compared as lower-case words without punctuation, two clues are alike when one word changed, added or
// dropped turns one into the other, or two where either clue has more than four words, and they keep a word
// in common ("Unwell" and "Poorly" are two clues). Alike clues are grouped with everything that they are
// alike to, so a chain of small changes is one group.
#pragma once

#include "puzzlegen/dealt_clues.h"

namespace puzzlegen {

// Uses of one group at most, in the giant and tower packs together, and in every crossword pack (the
// cryptic pack by its simple wording).
constexpr int mostUsesInGiantsAndTowers = 12;
constexpr int mostUsesInAllCrosswords = 20;

std::vector<std::string> ClueWords(std::string_view clue);
bool AreAlike(std::string_view a, std::string_view b);

struct RepeatGroup {
    std::string answer;
    // In the order of their first use.
    std::vector<std::string> clues;
    int usesInGiantsAndTowers = 0;
    int usesInAll = 0;

    // How far the group is past its limits; above 0 when it is past either.
    int Excess() const;
};

// The groups past a limit, furthest first.
std::vector<RepeatGroup> FindRepeatGroups(const std::vector<DealtClue>& dealt);

struct CrypticRepeat {
    std::string answer;
    std::string clue;
    int uses = 0;
};

// The cryptic pack's own clues that it shows more than once, most used first.
std::vector<CrypticRepeat> FindCrypticRepeats(const std::vector<DealtClue>& dealt);

}  // namespace puzzlegen
