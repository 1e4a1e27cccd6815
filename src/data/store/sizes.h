// The fixed sizes of the puzzle families, and each pack's slot in its family's arrays.
#pragma once

#include "data/packs.h"

namespace TextDataCreator {

// Squares in one row of a pack's grid. The old daily diamond is as wide as the giant crossword.
inline constexpr int giantGridWidth = 209;
inline constexpr int diamondGridWidth = 110;
inline constexpr int towerGridWidth = 117;
inline constexpr int codewordGridWidth = 110;
inline constexpr int crypticGridWidth = 130;
inline constexpr int dtcGridWidth = 650;

// Squares along one side of a section: towers, cryptics and themed dailies are large.
inline constexpr int smallSectionSide = 11;
inline constexpr int largeSectionSide = 13;
inline constexpr int wordSlideSide = 8;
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
inline constexpr int RARURIZSNUMPERPACK = 361;
inline constexpr int TDGLSIZE = giantGridWidth * giantGridWidth;

inline constexpr int numnNEWDailyDiamondpacks = FamilyInfo(PackFamily::DailyDiamond).packCount;
inline constexpr int NDDNUMPERPACK = 100;
inline constexpr int NDDGLSIZE = diamondGridWidth * diamondGridWidth;

inline constexpr int numtowerpacks = FamilyInfo(PackFamily::Tower).packCount;
inline constexpr int TWNUMPERPACK = 360;
inline constexpr int TWGLSIZE = towerGridWidth * 520;

inline constexpr int numcodewordpacks = FamilyInfo(PackFamily::Codewords).packCount;
inline constexpr int CWNUMPERPACK = 100;
inline constexpr int CWGLSIZE = codewordGridWidth * codewordGridWidth;
inline constexpr int CWAOSIZE = alphabetSize * CWNUMPERPACK;
inline constexpr int CWCLSIZE = codewordGivenLetters * CWNUMPERPACK;

inline constexpr int numwordslidepacks = FamilyInfo(PackFamily::WordSlide).packCount;
inline constexpr int WSNUMPERPACK = 100;
inline constexpr int WSRDSIZE = wordSlideSide * WSNUMPERPACK;

inline constexpr int numquotefallpacks = FamilyInfo(PackFamily::Quotefalls).packCount;
inline constexpr int QFNUMPERPACK = 100;
inline constexpr int QFGLSIZE = quoteCells;  // squares of one puzzle

inline constexpr int numsevenwordspacks = FamilyInfo(PackFamily::SevenWords).packCount;
inline constexpr int SWNUMPERPACK = 100;
inline constexpr int SWRDSIZE = sevenWordsAnswers * SWNUMPERPACK;

inline constexpr int numcryptogrampacks = FamilyInfo(PackFamily::Cryptograms).packCount;
inline constexpr int CGNUMPERPACK = 100;

inline constexpr int crypticPuzzleCount = 100;
inline constexpr int crypticGridSize = crypticGridWidth * crypticGridWidth;
inline constexpr int maxDTCPuzzles = 2500;
inline constexpr int dtcGridSize = dtcGridWidth * dtcGridWidth;
inline constexpr int maxFacts = 300;
inline constexpr int maxMissingLetters = 500;
inline constexpr int maxClimberClues = 8000;
inline constexpr int trophyCount = 45;
inline constexpr int questGroupCount = 20;

// An id of another family gives slot 0.
constexpr int GetRarurizPackMultiplier(Packs pack) {
    return FamilyInfo(PackFamily::Raruriz).Slot(pack);
}
constexpr int GetNewDailyDiamondsPackMultiplier(Packs pack) {
    return FamilyInfo(PackFamily::DailyDiamond).Slot(pack);
}
constexpr int GetTowerPackMultiplier(Packs pack) {
    return FamilyInfo(PackFamily::Tower).Slot(pack);
}
constexpr int GetCodewordsPackMultiplier(Packs pack) {
    return FamilyInfo(PackFamily::Codewords).Slot(pack);
}
constexpr int GetWordSlidesPackMultiplier(Packs pack) {
    return FamilyInfo(PackFamily::WordSlide).Slot(pack);
}
constexpr int GetQuotefallsPackMultiplier(Packs pack) {
    return FamilyInfo(PackFamily::Quotefalls).Slot(pack);
}
constexpr int GetSevenWordsPackMultiplier(Packs pack) {
    return FamilyInfo(PackFamily::SevenWords).Slot(pack);
}
constexpr int GetCryptogramsPackMultiplier(Packs pack) {
    return FamilyInfo(PackFamily::Cryptograms).Slot(pack);
}

}  // namespace TextDataCreator
