// The pause button, and the twin that takes its place on the map during a sale.
#pragma once

#include "toolkit/build.h"

namespace Info {

struct PauseButtonState {
    NuiButton* pauseButton = nullptr;
    NuiButton* salepauseButton = nullptr;
    NuiFlowingText* salepauseButtonText = nullptr;
    // Set by the tips.
    bool flashPause = false;
};

void CreatePauseButtons();
void UpdatePauseButtons();

}  // namespace Info
