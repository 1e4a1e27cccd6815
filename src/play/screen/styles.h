// The six visual styles: a background and a palette that every screen reads.
#pragma once

#include "toolkit/build.h"

namespace Grid {

struct Palette {
    NuiMultiPicture* background = nullptr;

    // The selected word's unsolved and solved squares, the tiles' letters, and the selected word's letters.
    Color entercol, entercoldown, entercoltext, entercoltextcontrast;
    // Plain squares, with and without a word selected.
    Color greyedpuzzle, whitesquares;
    Color hudboxcolup, hudboxcoldown, hudtextcol, cluetextcol, iconscol;
    Color popupbuttoncolup, popupbuttoncoldown, popuptextcol, popuptextcol2, questpopupcol;
    Color gridbackgroundcolour, maplockedcol, mapopenedcol;
    bool usegridblackoutline = false;
};

void Createbackground();
// Fills the palette and picks the background, for the chosen style and the active pack.
void SetupColourSwatches();
// Recolours the controls that exist already.
void AdjustVisualStyle();

}  // namespace Grid
