// Quotefalls: the window's upper five rows hold each column's letters, jumbled, and its lower five the
// quotation. A tap on a letter and a tap on a cell of its column, in either order, moves it down.
#pragma once

#include "data/packs.h"
#include "data/store/sizes.h"

namespace Grid {

// The quotation has this many cells, and they start at this square of the window.
inline constexpr int kQuotefallCells = TextDataCreator::quoteCells;

// When neither is -1, the forced column and row stand in for the touch, and nothing is heard.
void AttemptToStartAnsweringQuotefalls(float pos_x, float pos_y, float xStep, float yStep, int forcedinxpos,
                                       int forcedinypos, Packs packid);
// Marks the other half of the selected column.
void FindAllQuotefallGeneralSquares();
void QuotefallsQuickStart(Packs packid);

}  // namespace Grid

namespace Titles {

void ReplayForQuotefalls(Packs packid);
// The hints' work; hints.h charges. They answer whether a letter was wrong, and whether one was placed.
bool BinForQuotefalls(Packs packid);
bool RevealALetterForQuotefalls(Packs packid);

}  // namespace Titles
