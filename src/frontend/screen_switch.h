// The switch between the start menu, the section map and the puzzle screen, and the veil behind popups.
// Ask for a screen with Example::RequestScreen, having set up whatever it needs (active pack, section). The
// switch happens at once in the next frame with no popup up; a later request replaces an earlier one.
#pragma once

#include "toolkit/build.h"

namespace FrontEnd {

struct ScreenSwitchState {
    // A switch is pending while fadeVal is below fadeDir.
    float fadeDir = 0;
    float fadeVal = 0;
    NuiPicture* fadebackground = nullptr;
    // For popups that bring their own backdrop.
    bool suppressfadebackground = false;
    // Keeps the next switch out of the screen history.
    bool backButtonPressed = false;
};

void CreateVeil();
void processFade();

}  // namespace FrontEnd
