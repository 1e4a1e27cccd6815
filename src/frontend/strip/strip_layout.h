// Where the pack tiles stand. Open packs run to the right of the centre, beaten ones to the left as half-size
// medals, and packs not yet reached are hidden. Nothing of the strip is saved: a layout rebuilds it from the
// player's progress.
#pragma once

#include <optional>

#include "data/packs.h"
#include "toolkit/build.h"

namespace FrontEnd {

inline constexpr float kTileStep = 380;
inline constexpr float kMedalStep = 190;
// From the centre of the last open tile to the coming-soon circle.
inline constexpr float kComingSoonGap = 340;

struct StripState {
    // Its x is 0 except during a celebration.
    NuiContainer* packsContainer = nullptr;
    NuiPicture* LeftBar = nullptr;
    NuiPicture* RightComingSoonBox = nullptr;
    NuiFlowingText* RightComingSoonBoxText = nullptr;
    NuiPicture* NavigationScrollBar = nullptr;

    int opencount = 0;
    int beatencount = 0;
    int numopenpacks = 0;

    // 0 centres the first open tile; the strip moves left as it falls.
    float xscroll = 0;
    // Units per frame.
    float xscrollspeed = 0;
    // Despite the names, minxscroll is the upper bound.
    float minxscroll = 0;
    float maxxscroll = 0;
    // Negated, the scroll that centres the pack last chosen.
    float returnxco = 0;
    // Set while a celebration moves the tiles itself.
    bool suppresspositionsupdate = false;
};

void CreateStripEnds();

// The full layout. It also finds the first beaten pack that has yet to be celebrated.
void setupinitialpositionsandstatusofpacks();
void setuppositionsofpacksprites(float scroll);
// One frame of coasting, kept within the bounds.
void ScrollStrip();
// At start-up: centres the current pack of that family, or the first tile.
void ScrollStripTo(std::optional<Packs> pack);

// Negated, these are scroll positions for a pack; all give 0 for one that is not on show.
float GetReturnXco(Packs whichpack);
float AdjustedGetReturnXco(Packs whichpack);
float GetXcoOfPack(Packs packid);

// Where the pack's tile is now, and where the open tile of its family is; 0 when there is none.
float FindCoordinateOfAPack(Packs packid);
float FindXcoOfActivePack(Packs pid);

}  // namespace FrontEnd
