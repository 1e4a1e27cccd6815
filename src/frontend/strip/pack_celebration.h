// The celebration of a beaten pack: its tile turns into a gold medal and flies to the left of the strip, and
// the family's next pack grows into view. Several are shown in turn, each faster than the last.
#pragma once

namespace FrontEnd {

struct PackCelebrationState {
    // One is pending or running, for the tile at packState.ShowPackMedalAnimWhichPack.
    bool ShowPackMedalAnim = false;
    float ShowPackMedalAnimCounter = 0;
    // Also the speed of every sparkle.
    float packmedalspeed = 1;
};

void UpdateShowPackMedalAnimation();
// Lays the strip out and fills its tiles, with any pending celebration ready to start.
void LayOutStripForCelebration();

}  // namespace FrontEnd
