// Fills every pack of the puzzle store with one simple puzzle of its kind, and plays them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "data/packs.h"
#include "data/play_state.h"
#include "data/text_data_creator.h"
#include "engine/date_time.h"
#include "progress/letter_states.h"
#include "progress/pack_record.h"
#include "progress/solved_cells.h"

namespace sample {

using PlayerProgress::MapLayout;

// Fewer than the 360 slots of a tower pack, so slots 100 to 359 stay without letters.
inline constexpr int towerPuzzles = 100;
// The star at index 4 is a gap between two words, not a letter to enter.
inline constexpr std::string_view quotefall = "KEEP*CALM!";
// Mixed case, an apostrophe and spaces: 15 characters, of which 11 are letters.
inline constexpr std::string_view cryptogram = "It's a Fine day";

// A lattice whose top row holds a word of three letters, a block, and one longer word.
constexpr bool IsBlock(int column, int row) {
    // Row 0 has no lattice blocks, so the extra one at column 3 is what splits it. On a side of 11
    // the words take columns 0 to 2 and 4 to 10.
    return (column % 2 == 1 && row % 2 == 1) || (column == 3 && row == 0);
}

// The array holds several packs end to end, each of slotsInPack puzzles, and the first
// puzzlesInPack of each get letters. With 360 and 100, slot 365 is puzzle 5 of the second pack and
// is filled, while slot 150 is left as stars.
inline void FillCrosswords(std::span<char> letters, MapLayout layout, int slotsInPack, int puzzlesInPack) {
    std::ranges::fill(letters, '*');
    for (int slot = 0; slot < std::ssize(letters) / layout.Squares(); ++slot) {
        if (slot % slotsInPack >= puzzlesInPack) continue;
        // The index counts squares within one puzzle and gives its row and column; the place is
        // where that square lies in the shared array.
        layout.ForEachSquare(slot, [&](int index, int place) {
            if (!IsBlock(index % layout.side, index / layout.side)) letters[place] = 'E';
        });
    }
}

// Pads or cuts the puzzle to the given size, then tiles it over the whole array. A quotefall of 10
// characters gets 65 stars, so the next copy starts at 75.
inline void Repeat(std::span<char> squares, std::string puzzle, std::size_t size, char filler) {
    puzzle.resize(size, filler);
    for (std::size_t square = 0; square < squares.size(); ++square) squares[square] = puzzle[square % size];
}

// The daily themed crosswords are dated from 1 March 2027.
inline void FillStore(int themedPuzzles = 62) {
    TextDataCreator::Start();
    TextDataCreator::Store& store = TextDataCreator::comp();

    FillCrosswords(store.gridLetters, {19, 11}, 361, 361);
    FillCrosswords(store.DDgridLetters, {19, 11}, 361, 361);
    FillCrosswords(store.NEWDailyDiamondgridLetters, {10, 11}, 100, 100);
    FillCrosswords(store.TowergridLetters, {9, 13}, 360, towerPuzzles);
    FillCrosswords(store.CrypticgridLetters, {10, 13}, 100, 100);
    FillCrosswords(store.DTCgridLetters, {50, 13}, 2500, themedPuzzles);
    // Twenty puzzles to a chapter: 0 to 19 are in chapter 1 and 80 to 99 in chapter 5.
    for (int puzzle = 0; puzzle < towerPuzzles; ++puzzle) store.towerchapters[puzzle] = 1 + puzzle / 20;

    store.NumberOfDTCPuzzles = themedPuzzles;
    for (int puzzle = 0; puzzle < themedPuzzles; ++puzzle) {
        auto& themed = store.DTCpuzzledata[puzzle];
        // One puzzle a day, so puzzle 0 is dated 1-3-27 and puzzle 31 is 1-4-27. The default of 62
        // ends on 1 May.
        themed.date =
            store.keptTexts.emplace_back(engine::DateTime(2027, 3, 1).AddDays(puzzle).Format("d-M-yy"));
        themed.title = store.keptTexts.emplace_back("Theme " + std::to_string(puzzle));
    }

    // The alphabet backwards: number 0 stands for Z, the 26th letter, and number 25 for A. Answer
    // relies on this when it enters 26 - number.
    Repeat(store.CodewordAnswerOrder, "ZYXWVUTSRQPONMLKJIHGFEDCBA", 26, ' ');
    Repeat(store.QuotefallgridShape, std::string(quotefall), 75, '*');
    Repeat(store.WordSlideRawData, "-banana--banana-", 64, '-');
    store.CryptogramPuzzle.fill(cryptogram);

    store.NumberOfDailyDiamondPuzzles = store.NumberOfFactOfTheDayPuzzles =
        store.NumberOfMissingLettersPuzzles = 3;
    store.FactOfTheDayQuestion.fill("Owls hunt at (...)");
    // Both answers here have five letters, the count that Answer enters for these two packs.
    store.FactOfTheDayAnswer.fill("NIGHT");
    store.MissingLettersAnswer.fill("ABODE");
    store.MissingLettersClue.fill("AB#D#");
}

// Puts a puzzle on screen, as the grid does.
inline void Visit(Packs pack, int puzzle = 0) {
    const PlayerProgress::PackRecord* record = PlayerProgress::RecordOf(pack);
    // A pack without a record is placed as if in a grid 19 puzzles wide.
    const int columns = record ? record->layout.columns : 19;
    packState.puzzleplaying = pack;
    // Answer reads the pack and this number back, so a puzzle must be visited before it is
    // answered.
    playState.validGrids[0] = puzzle;
    // Position in squares at 11 to a puzzle: in a grid 19 wide, puzzle 20 lies in column 1 and row
    // 1, at (11, 11).
    playState.gridX = static_cast<float>(puzzle % columns * 11);
    playState.gridY = static_cast<float>(puzzle / columns * 11);
    TextDataCreator::SetUpDataForACryptogramsPuzzle(pack, puzzle);
}

// Enters the right answer at those indexes of the current puzzle for which `wanted` is true, then saves it.
template <typename Wanted>
void Answer(Wanted wanted) {
    using namespace PlayerProgress;
    const Packs pack = packState.puzzleplaying;
    const int puzzle = playState.validGrids[0];
    // The index given to wanted counts places, including those that take no letter. Asking for the
    // first 5 of a quotefall therefore enters 4 letters, since index 4 is the gap.
    const auto each = [&](int count, auto enter) {
        for (int index = 0; index < count; ++index) {
            if (wanted(index)) enter(index);
        }
    };
    const auto square = [](int place) { SetSolvedGridStatus(place, 1, 0, 0, 11, 0); };

    if (AnyCodewords()) {
        each(26,
             [&](int number) { SetCodewordsGeneralSolvedLettersStatus(puzzle, number, 26 - number, pack); });
    } else if (AnyQuotefalls()) {
        // Nine cells cover both words and leave out the closing exclamation mark.
        each(9, [&](int cell) {
            if (quotefall[cell] != '*')
                QuotefallGeneralSetSolvedLettersStatus(puzzle, cell, 0, quotefall[cell], pack);
        });
    } else if (AnyWordSlide()) {
        // One entry for each of the six letters of the word, with values from 1 to 6.
        each(6, [&](int column) {
            WordslideGeneralSetSolvedLettersStatus(puzzle, column, 0, column + 1, pack);
        });
    } else if (AnySevenWords()) {
        each(7,
             [&](int word) { SevenWordsGeneralSetSolverLetterStatus(puzzle, word, SevenWordsSolved, pack); });
    } else if (AnyCryptograms()) {
        each(cryptogram.size(), [&](int place) {
            // Space and apostrophe come before 'A' in ASCII and are skipped, while letters of both
            // cases pass.
            if (cryptogram[place] >= 'A')
                SetCryptogramsGeneralSolvedLettersStatus(puzzle, place, cryptogram[place], pack);
        });
    } else if (pack == Packs::FOTD || pack == Packs::MISSINGLETTERS) {
        // These packs use squares 0 to 4 directly, whatever the puzzle number.
        each(5, square);
    } else {
        (ActiveRecord() ? ActiveRecord()->layout : GiantLayout)
            .ForEachSquare(puzzle, [&](int index, int place) {
                // The choice is made on the index within the puzzle, but the mark goes to its
                // place in the shared array.
                if (wanted(index)) square(place);
            });
    }
    // Runs even when nothing was wanted, so an answer of 0 squares still saves the puzzle.
    SaveCurrentPuzzle();
}

inline void AnswerFirst(int count) {
    Answer([count](int index) { return index < count; });
}

inline void AnswerAll() {
    Answer([](int) { return true; });
}

}  // namespace sample
