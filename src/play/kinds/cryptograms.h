// Cryptograms: a quotation of 5 x 15 cells, filled in one cell at a time. In the window every line of letters
// has a row of code numbers under it. A number fades out once all its cells are filled, and turns red while
// they disagree.
#pragma once

#include <array>

#include "data/packs.h"
#include "data/store/sizes.h"

namespace Grid {

inline constexpr int kCryptogramCells = TextDataCreator::quoteCells;

// Each line of letters is followed by its line of numbers.
constexpr int CryptogramSquareOfCell(int cell) {
    using TextDataCreator::quoteColumns;
    return cell % quoteColumns + cell / quoteColumns * 2 * quoteColumns;
}
constexpr int CryptogramCellOfSquare(int square) {
    using TextDataCreator::quoteColumns;
    return square % quoteColumns + square / (2 * quoteColumns) * quoteColumns;
}

struct CryptogramState {
    // The size is the number's opacity. A negative value is fading in, one between 0 and 1 is fading out.
    std::array<float, kCryptogramCells> cryptogramnumberfadevals{};
    std::array<bool, kCryptogramCells> cryptogramnumberclash{};
};

void AttemptToStartAnsweringCryptograms(float pos_x, float pos_y, float xStep, float yStep);
void CryptogramsQuickStart(Packs packid);

void CryptogramsProcessLetterSprites();
// One frame of the numbers' fades.
void CryptogramsProcessNumberSprites();

}  // namespace Grid

namespace Titles {

// 0 when the key was refused.
int CryptogramAnswerTilePressed(int tilenum, Packs packid);
// Starts the numbers' fades and marks those that clash.
void UpDateCryptogramsGeneralLettersOnGridFromSolvedStatus(int pnum, Packs packid);

// The hints' work; hints.h charges. They answer whether a letter was wrong, and whether one was placed.
bool BinForCryptograms(Packs packid);
bool RevealALetterForCryptograms(Packs packid);

}  // namespace Titles
