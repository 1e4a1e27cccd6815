// The five-day reward calendar: the popup that pays today's reward, and the pause menu's look at tomorrow's.
// Its rows are the first five of the achievements page.
#pragma once

#include "toolkit/build.h"

namespace Popup {

struct RewardCalendarControls {
    NuiPicture* spacerA = nullptr;
    NuiPicture* spacerB = nullptr;
    NuiButton* collectButton = nullptr;
    NuiFlowingText* collectButtonText = nullptr;
    NuiButton* doubleButton = nullptr;
    NuiFlowingText* doubleButtonText = nullptr;
    NuiPicture* doubleButtonPicture = nullptr;
};

void BuildRewardCalendar();
void ResetRewardCalendar();

}  // namespace Popup
