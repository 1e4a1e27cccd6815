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

inline constexpr int StatusNotStarted = 0;
inline constexpr int StatusStarted = 1;
inline constexpr int StatusComplete = 2;

inline constexpr int MAXMINIPUZZLES = 361;
inline constexpr int MAXTOWERPUZZLES = 360;
inline constexpr int MAXNEWDAILYDIAMONDPUZZLES = 100;
inline constexpr int MAXCODEWORDPUZZLES = 100;
inline constexpr int MAXWORDSLIDEPUZZLES = 100;
inline constexpr int MAXQUOTEFALLPUZZLES = 100;
inline constexpr int MAXCRYPTICPUZZLES = 100;
inline constexpr int MAXSEVENWORDSPUZZLES = 100;
inline constexpr int MAXCRYPTOGRAMSPUZZLES = 100;
inline constexpr int MAXDTCPUZZLES = 2500;

inline constexpr int MAXLETTERSINGRID = 209 * 209;
inline constexpr int MAXLETTERSINTOWER = 117 * 520;
inline constexpr int MAXLETTERSINNEWDAILYDIAMOND = 110 * 110;
inline constexpr int MAXLETTERSINCRYPTIC = 130 * 130;
inline constexpr int MAXLETTERSINDTC = 650 * 650;

// A word slide is filled from the border that surrounds it.
inline constexpr int WordSlideSide = 6;
inline constexpr int WordSlideBoardSquares = 8 * 8;

// Entries that one puzzle takes in its family's letter table.
inline constexpr int CodewordNumbers = 26;
inline constexpr int WordSlideSlots = WordSlideSide * WordSlideSide;
inline constexpr int QuoteCells = TextDataCreator::quoteCells;
inline constexpr int SevenWordsWords = 7;

template <std::size_t Count>
using IntTable = std::array<int, Count>;
template <std::size_t Count>
using CellTable = std::array<std::uint16_t, Count>;
// Per pack: its locks and prizes go out with the next SAVE_LOCKED write.
template <std::size_t Count>
using SaveFlags = std::array<bool, Count>;

inline IntTable<7 * MAXMINIPUZZLES> RarurizPuzzleStatus{}, RarurizPuzzlesLocked{},
    numwordsfoundperrarurizpuzzle{};
inline CellTable<7 * MAXLETTERSINGRID> SolvedGridStatus{};
inline IntTable<7> RarurizCompleteAnimShown{};
inline SaveFlags<7> saverarurizlocked{};

inline IntTable<12 * MAXNEWDAILYDIAMONDPUZZLES> NEWDailyDiamondPuzzleStatus{}, NEWDailyDiamondPuzzlesLocked{},
    numwordsfoundperNEWDailyDiamondpuzzle{};
inline CellTable<12 * MAXLETTERSINNEWDAILYDIAMOND> NEWDailyDiamondSolvedGridStatus{};
inline IntTable<12> NEWDailyDiamondPuzzlesCompleteAnimShown{};
inline SaveFlags<12> savenewdailydiamondlocked{};

inline IntTable<10 * MAXTOWERPUZZLES> TowerPuzzleStatus{}, TowerPuzzlesLocked{},
    numwordsfoundpertowerpuzzle{};
inline CellTable<10 * MAXLETTERSINTOWER> TowerSolvedGridStatus{};
inline IntTable<10> TowerPuzzlesCompleteAnimShown{}, TowerMaxHeightForThisChapter{};
inline SaveFlags<10> savetowerlocked{};

inline IntTable<10 * MAXCODEWORDPUZZLES> CodewordPuzzleStatus{}, CodewordPuzzlesLocked{},
    CodewordPuzzlesAwardedPrize{};
inline CellTable<10 * MAXCODEWORDPUZZLES * CodewordNumbers> CodewordsSolvedLettersStatus{};
inline IntTable<10> CodewordCompleteAnimShown{};
inline SaveFlags<10> savecodewordslocked{};

inline IntTable<10 * MAXWORDSLIDEPUZZLES> WordSlidePuzzleStatus{}, WordSlidePuzzlesLocked{},
    WordslidePuzzlesAwardedPrize{};
inline CellTable<10 * MAXWORDSLIDEPUZZLES * WordSlideSlots> WordslideSolvedLettersStatus{},
    WordslideRightOrWrongStatus{};
inline IntTable<10> WordSlideCompleteAnimShown{};
inline SaveFlags<10> savewordslidelocked{};

inline IntTable<11 * MAXQUOTEFALLPUZZLES> QuotefallPuzzleStatus{}, QuotefallPuzzlesLocked{},
    QuotefallPuzzlesAwardedPrize{};
inline CellTable<11 * MAXQUOTEFALLPUZZLES * QuoteCells> QuotefallsSolvedLettersStatus{},
    QuotefallsRightOrWrongLettersStatus{};
inline IntTable<11> QuotefallCompleteAnimShown{};
inline SaveFlags<11> savequotefalllocked{};

inline IntTable<MAXCRYPTICPUZZLES> CrypticPuzzleStatus{}, CrypticPuzzlesLocked{},
    numwordsfoundpercrypticpuzzle{};
inline CellTable<MAXLETTERSINCRYPTIC> CrypticSolvedGridStatus{};
inline int CrypticCompleteAnimShown = 0;
inline bool savecryptic1locked = false;

inline IntTable<10 * MAXSEVENWORDSPUZZLES> SevenWordsPuzzleStatus{}, SevenWordsPuzzlesLocked{},
    SevenWordsPuzzlesAwardedPrize{}, numwordsfoundperSevenWordspuzzle{}, SevenWordsDisabledTilesStatus{};
inline CellTable<10 * MAXSEVENWORDSPUZZLES * SevenWordsWords> SevenWordsSolvedStatus{};
inline IntTable<10> SevenWordsCompleteAnimShown{};
inline SaveFlags<10> savesevenwordslocked{};

inline IntTable<10 * MAXCRYPTOGRAMSPUZZLES> CryptogramsPuzzleStatus{}, CryptogramsPuzzlesLocked{},
    CryptogramsPuzzlesAwardedPrize{};
inline CellTable<10 * MAXCRYPTOGRAMSPUZZLES * QuoteCells> CryptogramsSolvedStatus{};
inline IntTable<10> CryptogramsCompleteAnimShown{};
inline SaveFlags<10> savecryptogramslocked{};

inline IntTable<MAXDTCPUZZLES> DTCPuzzleStatus{}, DTCPuzzlesLocked{}, numwordsfoundperdtcpuzzle{};
inline CellTable<MAXLETTERSINDTC> DTCSolvedGridStatus{};
inline bool savedtclocked = false;

}  // namespace PlayerProgress
