// The start menu as a whole: building it, showing it, and switching its buttons on and off.
#pragma once

#include "toolkit/build.h"

namespace FrontEnd {

inline constexpr Color kCaptionBlue = Color::FromBytes(46, 124, 173);

struct StartMenuState {
    NuiContainer* mainmenuContainer = nullptr;
    // Stands for the medium-rectangle advert; never shown.
    NuiPicture* MRECPicture = nullptr;
    // How far the background has faded in, 0 to 1.
    float backcolour = 0;
    // The ten-second cycle of the diary button's wobble.
    float mrotcount = 0;
};

void CreateMainMenu();
// Main art and text layers, under mainmenuContainer; its buttons give the haptic.
Nui::Builder MenuBuilder();

// Showing lays the strip out afresh from the player's progress.
void setStartMenuItemsHidden(bool hidden);

void EnableFrontEndButtons();
void DisableFrontEndButtons();
// Only the strip and the daily and event buttons.
void SetPlayButtonsDisabled(bool disabled);

}  // namespace FrontEnd
