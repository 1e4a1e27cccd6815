// The line of quest progress that slides down from the top edge. It is not modal, and runs beside popups.
#pragma once

#include <array>
#include <string>

#include "toolkit/build.h"

namespace Popup {

struct ToastState {
    // Slot 0 is the head; an empty string is a free slot.
    std::array<std::string, 10> questprogressQueue;
    bool doingQuestPopup = false;
    float doingQuestPopupTime = 0;

    NuiContainer* questprogressContainer = nullptr;
    NuiPicture* questprogressbackground = nullptr;
    NuiFlowingText* questprogresstext0 = nullptr;
    NuiFlowingText* questprogresstext1 = nullptr;
};

void BuildToast();
void StepToast();
// None is showing or waiting.
bool ToastsAreDone();

}  // namespace Popup
