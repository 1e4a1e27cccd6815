// Word slides: the letters on the border of an 8 x 8 window slide into its inner 6 x 6 cells. A tap on a
// letter and a tap on a cell of its row or column, in either order, moves it in.
#pragma once

#include "data/packs.h"

namespace Grid {

void AttemptToStartAnsweringWordslide(float pos_x, float pos_y, float xStep, float yStep, int forcedinxpos,
                                      int forcedinypos, Packs packid);
// A full board with exactly two wrong letters has them marked, for nothing.
void WordSlideGeneralSeeIfFilledAndMarkErrors(Packs packid);
// Whether that square of the window is a cell that can still be changed. -1 is not.
bool IsOpenWordSlideCell(int square, Packs packid);
void WordSlideGeneralQuickStart(Packs packid);

}  // namespace Grid

namespace Titles {

void ReplayForWordSlide(Packs packid);
// The hints' work; hints.h charges. They answer whether a letter was wrong, and whether one was placed.
bool BinForWordSlide(Packs packid);
bool RevealALetterForWordSlide(Packs packid);

}  // namespace Titles
