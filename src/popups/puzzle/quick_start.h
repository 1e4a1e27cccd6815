// The panel that offers to fill in a fresh puzzle's first letters.
#pragma once

#include "toolkit/build.h"

namespace Popup {

struct QuickStartControls {
    NuiPicture* quickstartpanel = nullptr;
    NuiButton* quickstartFreeButton = nullptr;
    NuiButton* quickstartCoinsCostButton = nullptr;
    NuiButton* quickstartCoinsCostSmallButton = nullptr;
    NuiButton* quickstartAdvertSmallButton = nullptr;
    NuiPicture* quickstartor = nullptr;
    NuiButton* quickstartNoThanks = nullptr;
};

void BuildQuickStart();
void ResetQuickStart();

}  // namespace Popup
