// The fixed sizes of the puzzle families, and each pack's slot in its family's arrays.
#pragma once

#include <optional>

#include "data/packs.h"

namespace TextDataCreator {

// Squares in one row of a pack's grid. The old daily diamond is as wide as the giant crossword.
inline constexpr int giantGridWidth = 209;
inline constexpr int diamondGridWidth = 110;
inline constexpr int towerGridWidth = 117;
// A tower is one tall grid, read from the bottom row up.
inline constexpr int towerGridHeight = 520;
inline constexpr int codewordGridWidth = 110;
inline constexpr int crypticGridWidth = 130;
inline constexpr int dtcGridWidth = 650;

// Squares along one side of a section: towers, cryptics and themed dailies are large.
inline constexpr int smallSectionSide = 11;
inline constexpr int largeSectionSide = 13;
// A word slide's board: its tiles inside a border one square wide.
inline constexpr int wordSlideBoardSide = 8;
inline constexpr int wordSlideInnerSide = wordSlideBoardSide - 2;
inline constexpr int wordSlideBoardSquares = wordSlideBoardSide * wordSlideBoardSide;
// The board square of a tile's slot. The slots run row by row over the inner squares.
constexpr int WordSlideSquareOfSlot(int slot) {
    return (slot / wordSlideInnerSide + 1) * wordSlideBoardSide + slot % wordSlideInnerSide + 1;
}
// The most squares that a section's window holds.
inline constexpr int maxSectionSquares = largeSectionSide * largeSectionSide;

// Quotefalls and cryptograms lay a quotation out on the same board.
inline constexpr int quoteRows = 5;
inline constexpr int quoteColumns = 15;
inline constexpr int quoteCells = quoteRows * quoteColumns;

inline constexpr int alphabetSize = 26;
inline constexpr int codewordGivenLetters = 3;
inline constexpr int sevenWordsAnswers = 7;
inline constexpr int sevenWordsTiles = 20;

inline constexpr int numRarurizPacks = FamilyInfo(PackFamily::Raruriz).packCount;
inline constexpr int RARURIZSNUMPERPACK = FamilyInfo(PackFamily::Raruriz).puzzlesPerPack;
inline constexpr int TDGLSIZE = giantGridWidth * giantGridWidth;

inline constexpr int numnNEWDailyDiamondpacks = FamilyInfo(PackFamily::DailyDiamond).packCount;
inline constexpr int NDDNUMPERPACK = FamilyInfo(PackFamily::DailyDiamond).puzzlesPerPack;
inline constexpr int NDDGLSIZE = diamondGridWidth * diamondGridWidth;

inline constexpr int numtowerpacks = FamilyInfo(PackFamily::Tower).packCount;
inline constexpr int TWNUMPERPACK = FamilyInfo(PackFamily::Tower).puzzlesPerPack;
inline constexpr int TWGLSIZE = towerGridWidth * towerGridHeight;

inline constexpr int numcodewordpacks = FamilyInfo(PackFamily::Codewords).packCount;
inline constexpr int CWNUMPERPACK = FamilyInfo(PackFamily::Codewords).puzzlesPerPack;
inline constexpr int CWGLSIZE = codewordGridWidth * codewordGridWidth;
inline constexpr int CWAOSIZE = alphabetSize * CWNUMPERPACK;
inline constexpr int CWCLSIZE = codewordGivenLetters * CWNUMPERPACK;

inline constexpr int numwordslidepacks = FamilyInfo(PackFamily::WordSlide).packCount;
inline constexpr int WSNUMPERPACK = FamilyInfo(PackFamily::WordSlide).puzzlesPerPack;
inline constexpr int WSRDSIZE = wordSlideBoardSide * WSNUMPERPACK;

inline constexpr int numquotefallpacks = FamilyInfo(PackFamily::Quotefalls).packCount;
inline constexpr int QFNUMPERPACK = FamilyInfo(PackFamily::Quotefalls).puzzlesPerPack;
inline constexpr int QFGLSIZE = quoteCells;  // squares of one puzzle

inline constexpr int numsevenwordspacks = FamilyInfo(PackFamily::SevenWords).packCount;
inline constexpr int SWNUMPERPACK = FamilyInfo(PackFamily::SevenWords).puzzlesPerPack;
inline constexpr int SWRDSIZE = sevenWordsAnswers * SWNUMPERPACK;

inline constexpr int numcryptogrampacks = FamilyInfo(PackFamily::Cryptograms).packCount;
inline constexpr int CGNUMPERPACK = FamilyInfo(PackFamily::Cryptograms).puzzlesPerPack;

inline constexpr int crypticPuzzleCount = FamilyInfo(PackFamily::Cryptic).puzzlesPerPack;
inline constexpr int crypticGridSize = crypticGridWidth * crypticGridWidth;
inline constexpr int maxDTCPuzzles = 2500;
// The themed dailies that have been released, one a day from 1 January 2026 to 31 October 2032. Saves keep
// their locks by position, so no data may hold fewer.
inline constexpr int releasedDTCPuzzles = 2496;
inline constexpr int dtcGridSize = dtcGridWidth * dtcGridWidth;
inline constexpr int maxFacts = 300;
inline constexpr int maxMissingLetters = 500;
inline constexpr int maxClimberClues = 8000;
inline constexpr int trophyCount = 45;
inline constexpr int questGroupCount = 20;

// A pack's slot in its family's arrays; none for a pack of another family.
constexpr std::optional<int> SlotInFamily(PackFamily family, Packs pack) {
    const PackFamilyInfo& info = FamilyInfo(family);
    return info.Contains(pack) ? std::optional(info.Slot(pack)) : std::nullopt;
}
constexpr std::optional<int> GetTowerPackMultiplier(Packs pack) {
    return SlotInFamily(PackFamily::Tower, pack);
}
constexpr std::optional<int> GetCodewordsPackMultiplier(Packs pack) {
    return SlotInFamily(PackFamily::Codewords, pack);
}
constexpr std::optional<int> GetCryptogramsPackMultiplier(Packs pack) {
    return SlotInFamily(PackFamily::Cryptograms, pack);
}

}  // namespace TextDataCreator
