// The button under the map that suggests what to play next. What it leads to is playState.NextPuzzleAction.
#pragma once

#include "data/packs.h"
#include "toolkit/build.h"

namespace Grid {

struct NextPuzzle {
    NuiButton* nextpuzzlebutton = nullptr;
    NuiPicture* nextpuzzleTick = nullptr;
    NuiMultiPicture* nextpuzzletypepicture = nullptr;
    NuiFlowingText* nextpuzzletext = nullptr;
    float nextpuzzlebuttonbasescale = 0;
    Packs mysterypuzzletype = Packs::NONE;
};

void SetupNextPuzzleBox(int type, bool suppressconfetti);
bool IsCurrentPackComplete();
bool VariablePackComplete(Packs pack);
Packs FindCurrentPackOfType(Packs pack);
void TellCompleteJigsaw(float heightFactor);

void BringOnTitleBoxFromHighLightAffordable();
// Leaves for the start menu, with its strip scrolled to that place.
void NextPuzzleReturnToMap(float xco);

}  // namespace Grid
