// The button under the map that suggests what to play next. What it leads to is playState.NextPuzzleAction.
#pragma once

#include "data/packs.h"
#include "toolkit/build.h"

namespace Grid {

// The occasions for a suggestion.
inline constexpr int kSuggestOnLaunch = -1;
inline constexpr int kSuggestOnMap = 0;
inline constexpr int kSuggestAfterDaily = 10;

// The frames of nextpuzzletypepicture.
enum KindPicture : int {
    kGiantPicture,
    kDiamondPicture,
    kTowerPicture,
    kCodewordsPicture,
    kWordSlidePicture,
    kQuotefallsPicture,
    kCrypticPicture,
    kEasterEggPicture,
    kSevenWordsPicture,
    kCryptogramsPicture,
    kFactPicture,
    kThemedPicture,
    kMissingLettersPicture,
    kJigsawPicture,
};

struct NextPuzzle {
    NuiButton* nextpuzzlebutton = nullptr;
    NuiPicture* nextpuzzleTick = nullptr;
    NuiMultiPicture* nextpuzzletypepicture = nullptr;
    NuiFlowingText* nextpuzzletext = nullptr;
    float nextpuzzlebuttonbasescale = 0;
    Packs mysterypuzzletype = Packs::NONE;

    // How often each daily puzzle has been suggested in this run, so that they take turns.
    int numtimespushedtoDD = 0;
    int numtimespushedtoFOTD = 0;
    int numtimespushedtoDTC = 0;
    int numtimespushedtoMissingLetters = 0;
};

void SetupNextPuzzleBox(int type, bool suppressconfetti);
bool IsCurrentPackComplete();
bool VariablePackComplete(Packs pack);
Packs FindCurrentPackOfType(Packs pack);
void TellCompleteJigsaw();
// Leaves the suggestion alone when no daily puzzle is waiting.
void getBestOfDailyDiamondorFOTDorDTCorMissingLetters();
// The picture of the active pack's kind.
KindPicture GetTI();

void BringOnTitleBoxFromHighLightAffordable();
// Leaves for the start menu, with its strip scrolled to that place.
void NextPuzzleReturnToMap(float xco);

}  // namespace Grid
