// The tile of each pack, with its counter, lock, alert and navigation dot. The arrays are indexed by position
// on the strip (FindPackNum), not by pack id.
#pragma once

#include <array>

#include "data/pack_state.h"
#include "toolkit/build.h"

namespace FrontEnd {

// The other faces are the colours of a family's later packs.
inline constexpr int kMedalFace = 1;

template <typename Control>
using PerTile = std::array<Control*, stripPackCount>;

struct PackTileState {
    PerTile<NuiMultiPicture> PackButtons{};
    PerTile<NuiMultiPicture> PackNavigation{};
    // Holds all that follows.
    PerTile<NuiContainer> PackExtrasContainer{};
    PerTile<NuiPicture> PackInfo{};
    PerTile<NuiPicture> PackName{};
    // Sections completed, a slash, and sections in all.
    PerTile<NuiMultiPicture> PackHundreds{}, PackTens{}, PackUnits{};
    PerTile<NuiPicture> PackSlash{}, Pack100{}, Pack10{}, Pack1{};
    // Null for the first pack of a family.
    PerTile<NuiPicture> PackPackNumberPicture{};
    PerTile<NuiFlowingText> PackPackNumberText{};
    // Null for the giant crosswords.
    PerTile<NuiPicture> PackLocked{}, PackAlert{}, PackRing1{}, PackRing2{}, PackRing3{};
    // The countdown to the next free puzzle, by place in the daily-diamond family.
    std::array<NuiText*, 12> DailyDiamondNextMess{};
    bool freeDiamondWaiting = false;
};

void CreateNavigationDots();
void CreatePackTiles();

// The tiles' resting y plus yco.
float PackAdjustYco(float yco);
// The face of a pack that has not become a medal.
int OpenFaceOf(Packs pack);

// Places the tiles and brings what they show up to date.
void DealWithPackSprites();
// Rolls the daily diamond over and sees whether a free one is waiting. It changes the current section.
void ShowDailyDiamondAlert();
void ClearPressedTints();

}  // namespace FrontEnd
