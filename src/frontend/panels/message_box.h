// The start menu's own small box, which says why something cannot be played yet, and the packs' help. While
// the box is up, the strip and the daily and event buttons are disabled.
#pragma once

#include <string_view>

#include "data/packs.h"
#include "toolkit/build.h"

namespace FrontEnd {

struct MessageBoxState {
    NuiMultiPicture* FrontEndPopup = nullptr;
    NuiFlowingText* FrontEndPopupText = nullptr;
    NuiButton* FrontEndPopupXButton = nullptr;
};

void CreateMessageBox();

// Under the strip; mess is a text key.
void ShowFrontEndMessageBox(std::string_view mess, float yco, float textscale);
// Over the daily buttons.
void ShowNotYetBox(std::string_view text, Vec2 textscale);
// Opens the help centre at the family's article; for an id that has none, the box shows mess instead.
void ShowSpecificFAQs(Packs button, std::string_view mess, float textscale, float textyco);
void CloseMessageBox();

}  // namespace FrontEnd
