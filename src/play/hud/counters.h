// The bar's coin, token and progress counts.
#pragma once

#include "toolkit/build.h"

namespace Info {

struct CounterState {
    NuiText* vcText = nullptr;
    // The last coin reward, for a few seconds.
    NuiText* vcText2 = nullptr;
    NuiText* tokensText = nullptr;
    NuiText* progressText = nullptr;
};

void CreateCounters();
// Keeps them shown, and flashes a low balance now and then.
void UpdateCounters();

void UpDateVCText();
// Below the cap it includes the time to the next free token.
void UpDateTokenText();
// Words found in the pack, or in the section while that is being replayed.
void UpDateProgressText();
// One frame of the coins counting up. They wait while a popup or a tip is up.
void AnimateVCText();

}  // namespace Info
