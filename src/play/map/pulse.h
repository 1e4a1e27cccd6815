// What the map does to catch the eye: the pulse of the section pointed out, and the prompt to rate the game.
#pragma once

namespace Grid {

void PulseAffordable();

// Called on each arrival on the map.
void DealWithRateThisApp();

}  // namespace Grid
