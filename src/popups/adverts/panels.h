// The panels that ask something of the player: to join Wendrake, to try the prize crossword, to rate the
// game.
#pragma once

#include "toolkit/build.h"

namespace Popup {

struct PromptPanels {
    NuiPicture* WendrakeBackground1 = nullptr;
    NuiButton* WhatsAppLogo = nullptr;

    NuiPicture* prizecrosswordbackground = nullptr;
    // Invisible: it is the background that shows the press.
    NuiButton* prizecrosswordadvertbutton = nullptr;

    NuiPicture* ratethisappbackground = nullptr;
    NuiPicture* ratethisappduck = nullptr;
    NuiButton* thumbsup = nullptr;
    NuiButton* thumbsdown = nullptr;
};

void BuildInvitation();
void ResetInvitation();
void BuildPrizeCrossword();
void ResetPrizeCrossword();
void BuildRatePrompt();
void ResetRatePrompt();

// Brings the box back after an advert or another page has had the screen.
void RestoreBox();

}  // namespace Popup
