// Lays a page out, one control to a statement:
//
//     ShowTitle("opensectionMess");
//     ShowText(popup.popuptext2, CoinCost(25), {.y = 170, .scale = 0.8f});
//     ShowButton(1, "okMess", {.y = -102});
//
// Whatever a Look leaves out stays as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/build.h"

namespace Popup {

struct Look {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> scale;
    // For flowing texts only.
    std::optional<float> width;
    Nui::Tint colour;
};

// The text of a message key.
const std::string& Text(std::string_view key);
// "Cost: 25 coins".
std::string CoinCost(int coins);

// Each takes the control's children along.
void Show(NuiBaseControl* control, const Look& look = {});
void Hide(std::initializer_list<NuiBaseControl*> controls);
void Place(NuiBaseControl* control, const Look& look);

// A title that is too wide for the box is shrunk to fit.
void ShowTitle(std::string_view key, const Look& look = {});
void ShowTitleText(std::string_view text, const Look& look = {});
// Takes the text itself, not a key.
void ShowText(NuiFlowingText* control, std::string_view text, const Look& look = {});
// Sets a shown text smaller until its lines keep to that height.
void ShrinkToHeight(NuiFlowingText* control, float height);
// The look is the button's.
void ShowButton(int number, std::string_view key, const Look& look = {});
// Button 0.
void ShowContinue(float y);
// Shows button 0 part-way through its fade, from 0 to 1.
void FadeInContinue(float amount);
// The same for smallpanelcontinuebutton.
void FadeInPanelContinue(float amount);
void ShowBackButton();
void ShowBackButtonUnlessAtBottom();
// The short box in the upper half, with button 0 beneath it. It leaves room for the medium rectangle.
void UseSmallBox();

}  // namespace Popup
