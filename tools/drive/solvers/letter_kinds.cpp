/*
 * Solves the letter puzzles by comparing the answers with what the player's progress holds, and
 * tapping only where they differ. Codewords and cryptograms take a square and then a key.
 * Quotefalls and word slides take pairs of squares, so MoveLetter first clears a tap left over
 * from before, which would otherwise pair with the next one. Both of these remove wrong letters
 * before placing right ones. Each solver ends by asking the game whether the puzzle is complete.
 */
#include "drive/solvers/letter_kinds.h"

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "drive/solvers/solvers.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/letter_states.h"
#include "progress/pack_record.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/solved_cells.h"

namespace {

using namespace PlayerProgress;
using namespace TextDataCreator;

int Section() {
    return playState.validGrids[0];
}

void ExpectComplete() {
    if (!IsCurrentPuzzleComplete()) throw DriveError("every move was made, but the puzzle is not complete");
}

void TapAfterDismissing(Driver& driver, const NuiButton* button) {
    Dismiss(driver);
    driver.Tap(button);
}

// A tap on a square that holds no letter makes a quotefall or word slide forget the last tap.
void ForgetLastTap(Driver& driver) {
    if (grid.lastinitialhighlightedLetter == Grid::kNoSquare) return;
    Dismiss(driver);
    const int columns = Grid::ActiveGeometry().columns;
    // In a quotefall the clue squares come first and the answer cells follow from kQuotefallCells
    // on, so the block is looked for among the answer cells.
    const int first = AnyQuotefalls() ? Grid::kQuotefallCells : 0;
    const auto drawn = [&](int square) { return !grid.tile[square].isBlock(); };

    // Blocks are not laid out, so their places come from two squares that are.
    int from = first, to = Grid::ActiveGeometry().squareCount() - 1, block = first;
    while (!drawn(from)) ++from;
    while (!drawn(to) || to % columns == from % columns) --to;
    while (drawn(block)) ++block;
    // Squares are numbered row by row: with 10 columns, square 23 is in column 3 of row 2.
    const auto place = [&](int square) { return Vec2(square % columns, square / columns); };
    const Vec2 origin = Driver::PixelOf(grid.tile[from].textback);
    // Pixels per square: drawn squares 3 columns and 180 pixels apart give 60. The second square
    // was chosen from another column, so the width is not 0. The two may share a row, and the
    // height is then taken as 1 to avoid dividing by 0.
    const Vec2 pitch = (Driver::PixelOf(grid.tile[to].textback) - origin) /
                       Vec2(place(to).x - place(from).x, std::max(1.f, place(to).y - place(from).y));
    driver.Tap(origin + (place(block) - place(from)) * pitch);
    if (grid.lastinitialhighlightedLetter != Grid::kNoSquare)
        throw DriveError("a tap on a block kept the selection");
}

// Two taps on a filled cell give its letter back.
void EmptyCell(Driver& driver, int square) {
    MoveLetter(driver, square, square);
}

}  // namespace

void TapLetterSquare(Driver& driver, int square) {
    Dismiss(driver);
    driver.Tap(grid.tile[square].textback);
}

void TapKey(Driver& driver, char letter) {
    // The keys lie in alphabetical order, A at 0 and D at 3. Anything but a capital or a space
    // would index a wrong place.
    TapAfterDismissing(driver,
                       titles.answertile[letter == ' ' ? Titles::kBlankKey : letter - 'A'].answerbutton);
}

void MoveLetter(Driver& driver, int from, int to) {
    ForgetLastTap(driver);
    TapLetterSquare(driver, from);
    TapLetterSquare(driver, to);
}

int QuotefallClueFor(int cell, char letter) {
    // Stays in the cell's own column: with 20 columns, cell 43 looks at squares 3, 23, 43 and so
    // on. A square that is no longer active has given its letter away and is passed over.
    for (int square = cell % quoteColumns; square < Grid::kQuotefallCells; square += quoteColumns) {
        if (grid.tile[square].letter == letter && grid.tile[square].textback->active()) return square;
    }
    return -1;
}

int WordSlideTileFor(int slot) {
    // 0 is also what an empty slot holds, so SolveWordSlide sees a block as already right.
    if (grid.tile[WordSlideSquareOfSlot(slot)].isBlock()) return 0;
    return WordSlideGeneralFindSolvedLetterForACell(Section(), slot % wordSlideInnerSide,
                                                    slot / wordSlideInnerSide, packState.puzzleplaying);
}

std::vector<int> GroupsOfWord(int word) {
    std::vector<int> groups;
    // A place that the word does not use answers -1 and is left out.
    for (int place = 0; place < std::ssize(grid.sevenwordstilesused); ++place) {
        if (const int group = SevenWordsGetTileUsedForWord(word, place); group != -1) groups.push_back(group);
    }
    return groups;
}

void SolveCodewords(Driver& driver) {
    for (int square = 0; square < Grid::ActiveGeometry().squareCount(); ++square) {
        // Solving a code settles all the squares that share it, so those met later in the walk are
        // skipped.
        if (grid.tile[square].isBlock() ||
            Titles::IsCodeSolved(Grid::CodeOfSquare(square), packState.puzzleplaying))
            continue;
        TapLetterSquare(driver, square);
        TapKey(driver, static_cast<char>(grid.tile[square].letter));
    }
    ExpectComplete();
}

void SolveCryptogram(Driver& driver) {
    for (int cell = 0; cell < Grid::kCryptogramCells; ++cell) {
        const int answer = AsCapital(GetLetterInQuoteForCryptogramGeneral(cell));
        const int guess =
            AsCapital(GetCryptogramsGeneralSolvedLettersStatus(Section(), cell, packState.puzzleplaying));
        // Cells whose answer is not a letter are skipped. The guess is read anew for each cell, so
        // letters that an earlier key has already filled in are not typed again.
        if (!IsCapital(answer) || guess == answer) continue;
        TapLetterSquare(driver, Grid::CryptogramSquareOfCell(cell));
        TapKey(driver, static_cast<char>(answer));
    }
    ExpectComplete();
}

void SolveQuotefall(Driver& driver) {
    const Packs pack = packState.puzzleplaying;
    const auto answer = [&](int cell) { return QuotefallsGeneralGetLetterAtNumber(Section(), cell, pack); };
    const auto placed = [&](int cell) {
        return GetQuotefallsGeneralSolvedLettersStatus(Section(), cell, pack);
    };
    // A letter in a wrong cell is missing from the clue squares, where the next loop may need it,
    // so all wrong letters go back before any is placed.
    for (int cell = 0; cell < Grid::kQuotefallCells; ++cell) {
        if (IsCapital(placed(cell)) && placed(cell) != answer(cell))
            EmptyCell(driver, Grid::kQuotefallCells + cell);
    }
    for (int cell = 0; cell < Grid::kQuotefallCells; ++cell) {
        if (!IsCapital(answer(cell)) || placed(cell) == answer(cell)) continue;
        const int clue = QuotefallClueFor(cell, answer(cell));
        if (clue == -1) throw DriveError("a letter is missing from its column");
        // The last tap already rests on the target cell, so the clue square alone completes the
        // pair.
        if (grid.lastinitialhighlightedLetter == Grid::kQuotefallCells + cell) {
            TapLetterSquare(driver, clue);
        } else {
            MoveLetter(driver, clue, Grid::kQuotefallCells + cell);
        }
    }
    ExpectComplete();
}

void SolveWordSlide(Driver& driver) {
    const auto placed = [](int slot) { return GetSolvedGridStatus(Section() * WordSlideSlots + slot); };
    // Slots hold the number of the border square their letter came from, or 0. Wrong ones are
    // emptied first, so that their border squares are free again for the second loop.
    for (int slot = 0; slot < WordSlideSlots; ++slot) {
        if (placed(slot) != 0 && placed(slot) != WordSlideTileFor(slot))
            EmptyCell(driver, WordSlideSquareOfSlot(slot));
    }
    for (int slot = 0; slot < WordSlideSlots; ++slot) {
        if (placed(slot) != WordSlideTileFor(slot))
            MoveLetter(driver, WordSlideTileFor(slot), WordSlideSquareOfSlot(slot));
    }
    ExpectComplete();
}

void SolveSevenWords(Driver& driver) {
    // Walks a copy, because each tap on the X changes the array. One tap is made for each place in
    // use when the loop began.
    for (int slot : std::array(grid.sevenwordstilesused)) {
        if (slot != -1) TapAfterDismissing(driver, grid.SevenWordsAnswerBarXButton);
    }
    for (int word = 0; word < SevenWordsWords; ++word) {
        // Words found before are skipped, as their groups need no more taps.
        if (GetSolvedGridStatus(Section() * SevenWordsWords + word) == SevenWordsSolved) continue;
        for (int group : GroupsOfWord(word)) TapAfterDismissing(driver, grid.SevenWordsButtons[group]);
    }
    ExpectComplete();
}
