/*
 * Answers questions about puzzles kept as runs of 64 letters in one text for each pack. Solve
 * matches each inner square with a border square and leaves the result in the store's answertile,
 * which all puzzles share. WordSlideGeneralFindSolvedLetterForACell runs it, so it has to be
 * called for a puzzle before WordSlideGeneralIsAnswerWrong can judge that puzzle.
 */
#include "data/store/word_slides.h"

#include "data/packs.h"
#include "data/store/lookup.h"
#include "data/store/squares.h"
#include "data/store/store.h"
#include "progress/solved_cells.h"

namespace TextDataCreator {

namespace {

constexpr int farEdge = wordSlideBoardSide - 1;

constexpr int BoardSquare(int row, int column) {
    return row * wordSlideBoardSide + column;
}

constexpr bool IsInner(int square) {
    const int row = square / wordSlideBoardSide;
    const int column = square % wordSlideBoardSide;
    return row > 0 && row < farEdge && column > 0 && column < farEdge;
}

// Column by column, each inner square takes the first unused match of top, bottom, left and right.
void Solve(int puzzle, Packs pack) {
    const auto letterAt = [=](int square) {
        return getwordslideGeneralrawLetter(puzzle * wordSlideBoardSquares + square, pack);
    };
    auto& answertile = comp().answertile;
    // 0 marks a square without a match. It can't be mistaken for an answer, as square 0 is a
    // corner and corners are not candidates.
    answertile.fill(0);
    std::array<bool, wordSlideBoardSquares> used{};
    for (int column = 1; column < farEdge; ++column) {
        for (int row = 1; row < farEdge; ++row) {
            const char letter = letterAt(BoardSquare(row, column));
            for (int border : {BoardSquare(0, column), BoardSquare(farEdge, column), BoardSquare(row, 0),
                               BoardSquare(row, farEdge)}) {
                // Letters are compared in the file's case, and a used border square is passed
                // over, so two equal inner letters get different border squares.
                if (used[border] || letterAt(border) != letter) continue;
                used[border] = true;
                // Row 2, column 3 is stored at (2 - 1) * 6 + 3 - 1 = 8; a match at the bottom of
                // that column stores 7 * 8 + 3 = 59.
                answertile[(row - 1) * wordSlideInnerSide + column - 1] = static_cast<char>(border);
                break;
            }
        }
    }
}

}  // namespace

char getwordslideGeneralrawLetter(int num, Packs pack) {
    const char c = At(PackPart(comp().WordSlideRawData, PackFamily::WordSlide, pack), num, 'A');
    return c == '-' || c == '&' ? blockSquare : c;
}

char getWordSlideGeneralClueLetter(int num, Packs pack) {
    // Without this check a number beyond the pack could fall on an inner square and give a space
    // instead of 'A'.
    if (num < 0 || num >= WSNUMPERPACK * wordSlideBoardSquares) return 'A';
    const char letter = Upper(getwordslideGeneralrawLetter(num, pack));
    return IsInner(num % wordSlideBoardSquares) && letter != blockSquare ? ' ' : letter;
}

int GetSizeOfWordSlideGeneralPuzzle(int puzzle) {
    int letters = 0;
    for (int square = 0; square < wordSlideBoardSquares; ++square) {
        if (!IsInner(square) && getLetter(puzzle * wordSlideBoardSquares + square) != blockSquare) ++letters;
    }
    return letters;
}

int WordSlideGeneralFindSolvedLetterForACell(int puzzle, int x, int y, Packs pack) {
    // Returns before solving, so answertile still holds the puzzle solved before.
    if (x < 0 || x >= wordSlideInnerSide || y < 0 || y >= wordSlideInnerSide) return 0;
    Solve(puzzle, pack);
    return comp().answertile[y * wordSlideInnerSide + x];
}

bool WordSlideGeneralIsAnswerWrong(int puzzle, int place) {
    return At(comp().answertile, place) !=
           PlayerProgress::GetSolvedGridStatus(puzzle * wordSlideInnerSide * wordSlideInnerSide + place);
}

}  // namespace TextDataCreator
