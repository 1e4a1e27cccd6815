// The per-puzzle tables of every pack family.
//
// A table holds its family's packs one after another: the entry of a puzzle is at slot x (puzzles in a
// pack) + puzzle, and likewise for cells and letters. Locks are 1 while locked, prizes 1 once awarded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/store/sizes.h"

namespace PlayerProgress {

// Zero, so the zero-filled tables below begin as not started.
inline constexpr int StatusNotStarted = 0;
inline constexpr int StatusStarted = 1;
inline constexpr int StatusComplete = 2;

// Entries that one puzzle takes in its family's letter table.
inline constexpr int CodewordNumbers = TextDataCreator::alphabetSize;
inline constexpr int WordSlideSlots =
    TextDataCreator::wordSlideInnerSide * TextDataCreator::wordSlideInnerSide;
inline constexpr int QuoteCells = TextDataCreator::quoteCells;
// One entry for each answer, not for each letter.
inline constexpr int SevenWordsWords = TextDataCreator::sevenWordsAnswers;

// These arrays have fixed sizes and never move, so the spans of PackRecord can point into them for
// the whole run.
template <std::size_t Count>
using IntTable = std::array<int, Count>;
// Entries hold 0 to 65535; an int written through SetEntry keeps only its low 16 bits.
template <std::size_t Count>
using CellTable = std::array<std::uint16_t, Count>;
// Per pack: its locks and prizes go out with the next SAVE_LOCKED write.
template <std::size_t Count>
using SaveFlags = std::array<bool, Count>;

// A giant pack has 361 sections, so puzzle 5 of the pack in slot 2 is entry 2 x 361 + 5 = 727 in
// all three tables.
inline IntTable<TextDataCreator::numRarurizPacks * TextDataCreator::RARURIZSNUMPERPACK> RarurizPuzzleStatus{},
    RarurizPuzzlesLocked{}, numwordsfoundperrarurizpuzzle{};
// Sized per pack, not per puzzle: a crossword pack is one big grid, so the squares of one puzzle
// are not contiguous. With 19 columns of side 11 a grid row has 209 squares, and section 161
// starts at 8 x 11 x 209 + 9 x 11 = 18491 within its pack. MapLayout does this sum.
inline CellTable<TextDataCreator::numRarurizPacks * TextDataCreator::TDGLSIZE> SolvedGridStatus{};
// One entry for each pack; 1 retires the pack, after which nothing of it is stored.
inline IntTable<TextDataCreator::numRarurizPacks> RarurizCompleteAnimShown{};
inline SaveFlags<TextDataCreator::numRarurizPacks> saverarurizlocked{};

inline IntTable<TextDataCreator::numnNEWDailyDiamondpacks * TextDataCreator::NDDNUMPERPACK>
    NEWDailyDiamondPuzzleStatus{}, NEWDailyDiamondPuzzlesLocked{}, numwordsfoundperNEWDailyDiamondpuzzle{};
inline CellTable<TextDataCreator::numnNEWDailyDiamondpacks * TextDataCreator::NDDGLSIZE>
    NEWDailyDiamondSolvedGridStatus{};
inline IntTable<TextDataCreator::numnNEWDailyDiamondpacks> NEWDailyDiamondPuzzlesCompleteAnimShown{};
inline SaveFlags<TextDataCreator::numnNEWDailyDiamondpacks> savenewdailydiamondlocked{};

inline IntTable<TextDataCreator::numtowerpacks * TextDataCreator::TWNUMPERPACK> TowerPuzzleStatus{},
    TowerPuzzlesLocked{}, numwordsfoundpertowerpuzzle{};
inline CellTable<TextDataCreator::numtowerpacks * TextDataCreator::TWGLSIZE> TowerSolvedGridStatus{};
// In TowerMaxHeightForThisChapter, -1 asks for the height to be worked out again.
inline IntTable<TextDataCreator::numtowerpacks> TowerPuzzlesCompleteAnimShown{},
    TowerMaxHeightForThisChapter{};
inline SaveFlags<TextDataCreator::numtowerpacks> savetowerlocked{};

inline IntTable<TextDataCreator::numcodewordpacks * TextDataCreator::CWNUMPERPACK> CodewordPuzzleStatus{},
    CodewordPuzzlesLocked{}, CodewordPuzzlesAwardedPrize{};
// In a letter family a puzzle's entries are one unbroken run, here from (slot x CWNUMPERPACK +
// puzzle) x CodewordNumbers.
inline CellTable<TextDataCreator::numcodewordpacks * TextDataCreator::CWNUMPERPACK * CodewordNumbers>
    CodewordsSolvedLettersStatus{};
inline IntTable<TextDataCreator::numcodewordpacks> CodewordCompleteAnimShown{};
inline SaveFlags<TextDataCreator::numcodewordpacks> savecodewordslocked{};

inline IntTable<TextDataCreator::numwordslidepacks * TextDataCreator::WSNUMPERPACK> WordSlidePuzzleStatus{},
    WordSlidePuzzlesLocked{}, WordslidePuzzlesAwardedPrize{};
// Both tables have the same shape, so one index gives a slot's letter state and its right or wrong
// mark.
inline CellTable<TextDataCreator::numwordslidepacks * TextDataCreator::WSNUMPERPACK * WordSlideSlots>
    WordslideSolvedLettersStatus{}, WordslideRightOrWrongStatus{};
inline IntTable<TextDataCreator::numwordslidepacks> WordSlideCompleteAnimShown{};
inline SaveFlags<TextDataCreator::numwordslidepacks> savewordslidelocked{};

inline IntTable<TextDataCreator::numquotefallpacks * TextDataCreator::QFNUMPERPACK> QuotefallPuzzleStatus{},
    QuotefallPuzzlesLocked{}, QuotefallPuzzlesAwardedPrize{};
// Paired by index in the same way as the two word slide tables.
inline CellTable<TextDataCreator::numquotefallpacks * TextDataCreator::QFNUMPERPACK * QuoteCells>
    QuotefallsSolvedLettersStatus{}, QuotefallsRightOrWrongLettersStatus{};
inline IntTable<TextDataCreator::numquotefallpacks> QuotefallCompleteAnimShown{};
inline SaveFlags<TextDataCreator::numquotefallpacks> savequotefalllocked{};

// No pack count enters these sizes, so a puzzle's number is its index.
inline IntTable<TextDataCreator::crypticPuzzleCount> CrypticPuzzleStatus{}, CrypticPuzzlesLocked{},
    numwordsfoundpercrypticpuzzle{};
inline CellTable<TextDataCreator::crypticGridSize> CrypticSolvedGridStatus{};
inline int CrypticCompleteAnimShown = 0;
inline bool savecryptic1locked = false;

// SevenWordsDisabledTilesStatus has a single int for each puzzle, not one for each tile.
inline IntTable<TextDataCreator::numsevenwordspacks * TextDataCreator::SWNUMPERPACK> SevenWordsPuzzleStatus{},
    SevenWordsPuzzlesLocked{}, SevenWordsPuzzlesAwardedPrize{}, numwordsfoundperSevenWordspuzzle{},
    SevenWordsDisabledTilesStatus{};
inline CellTable<TextDataCreator::numsevenwordspacks * TextDataCreator::SWNUMPERPACK * SevenWordsWords>
    SevenWordsSolvedStatus{};
inline IntTable<TextDataCreator::numsevenwordspacks> SevenWordsCompleteAnimShown{};
inline SaveFlags<TextDataCreator::numsevenwordspacks> savesevenwordslocked{};

inline IntTable<TextDataCreator::numcryptogrampacks * TextDataCreator::CGNUMPERPACK>
    CryptogramsPuzzleStatus{}, CryptogramsPuzzlesLocked{}, CryptogramsPuzzlesAwardedPrize{};
inline CellTable<TextDataCreator::numcryptogrampacks * TextDataCreator::CGNUMPERPACK * QuoteCells>
    CryptogramsSolvedStatus{};
inline IntTable<TextDataCreator::numcryptogrampacks> CryptogramsCompleteAnimShown{};
inline SaveFlags<TextDataCreator::numcryptogrampacks> savecryptogramslocked{};

// Sized for the largest number of puzzles; the data may hold fewer, so its own count is the limit
// for a loop over real puzzles.
inline IntTable<TextDataCreator::maxDTCPuzzles> DTCPuzzleStatus{}, DTCPuzzlesLocked{},
    numwordsfoundperdtcpuzzle{};
inline CellTable<TextDataCreator::dtcGridSize> DTCSolvedGridStatus{};
// The daily themed crossword has no complete-animation entry, so IsRetired is false for its
// record.
inline bool savedtclocked = false;

}  // namespace PlayerProgress
