#include "data/store/word_slides.h"

#include "data/packs.h"
#include "data/store/lookup.h"
#include "data/store/squares.h"
#include "data/store/store.h"
#include "progress/solved_cells.h"

namespace TextDataCreator {

namespace {

constexpr int boardSquares = wordSlideSide * wordSlideSide;
constexpr int innerSide = wordSlideSide - 2;
constexpr int farEdge = wordSlideSide - 1;

constexpr int BoardSquare(int row, int column) {
    return row * wordSlideSide + column;
}

constexpr bool IsInner(int square) {
    const int row = square / wordSlideSide;
    const int column = square % wordSlideSide;
    return row > 0 && row < farEdge && column > 0 && column < farEdge;
}

// Column by column, each inner square takes the first unused match of top, bottom, left and right.
void Solve(int puzzle, Packs pack) {
    const auto letterAt = [=](int square) {
        return getwordslideGeneralrawLetter(puzzle * boardSquares + square, pack);
    };
    auto& answertile = comp().answertile;
    answertile.fill(0);
    std::array<bool, boardSquares> used{};
    for (int column = 1; column < farEdge; ++column) {
        for (int row = 1; row < farEdge; ++row) {
            const char letter = letterAt(BoardSquare(row, column));
            for (int border : {BoardSquare(0, column), BoardSquare(farEdge, column), BoardSquare(row, 0),
                               BoardSquare(row, farEdge)}) {
                if (used[border] || letterAt(border) != letter) continue;
                used[border] = true;
                answertile[(row - 1) * innerSide + column - 1] = static_cast<char>(border);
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
    if (num < 0 || num >= WSNUMPERPACK * boardSquares) return 'A';
    const char letter = Upper(getwordslideGeneralrawLetter(num, pack));
    return IsInner(num % boardSquares) && letter != blockSquare ? ' ' : letter;
}

int GetSizeOfWordSlideGeneralPuzzle(int puzzle) {
    int letters = 0;
    for (int square = 0; square < boardSquares; ++square) {
        if (!IsInner(square) && getLetter(puzzle * boardSquares + square) != blockSquare) ++letters;
    }
    return letters;
}

int WordSlideGeneralFindSolvedLetterForACell(int puzzle, int x, int y, Packs pack) {
    if (x < 0 || x >= innerSide || y < 0 || y >= innerSide) return 0;
    Solve(puzzle, pack);
    return comp().answertile[y * innerSide + x];
}

bool WordSlideGeneralIsAnswerWrong(int puzzle, int place) {
    return At(comp().answertile, place) !=
           PlayerProgress::GetSolvedGridStatus(puzzle * innerSide * innerSide + place);
}

}  // namespace TextDataCreator
