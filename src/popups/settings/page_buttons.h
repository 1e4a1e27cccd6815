// The buttons with which pages offer a choice that is not an answer: a switch, a page of a list, a
// yes or no.
#pragma once

#include "toolkit/build.h"

namespace Popup {

struct PageButtonControls {
    NuiButton* smallPage1Button = nullptr;
    NuiButton* smallPage2Button = nullptr;
    NuiText* smallPage1ButtonText = nullptr;
    NuiText* smallPage2ButtonText = nullptr;

    // As switches, 1, 2 and 5 read "on", and 3, 4 and 6 take their places for "off".
    NuiButton* page1Button = nullptr;
    NuiButton* page2Button = nullptr;
    NuiButton* page3Button = nullptr;
    NuiButton* page4Button = nullptr;
    NuiButton* page5Button = nullptr;
    NuiButton* page6Button = nullptr;
    NuiText* page1ButtonText = nullptr;
    NuiText* page2ButtonText = nullptr;
    NuiText* page3ButtonText = nullptr;
    NuiText* page4ButtonText = nullptr;
    NuiText* page5ButtonText = nullptr;
    NuiText* page6ButtonText = nullptr;
    NuiPicture* pageTick = nullptr;
};

void BuildPageButtons();
void ResetPageButtons();

// What the left and the right button do depends on the page that is up.
void processpage1ButtonPressed();
void processpage2ButtonPressed();

}  // namespace Popup
