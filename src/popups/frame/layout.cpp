/*
 * Fills, places and reveals the shared popup controls for a page. The helpers for texts and
 * buttons write the caption first and then go through Show, which unhides the control with its
 * children and hands the Look to Place, where only the given fields are written. A control
 * therefore keeps whatever an earlier page gave it, unless TurnOffEverything has put it back
 * first.
 */
#include <algorithm>

#include <fmt/format.h>

#include "data/text_handler.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "toolkit/assets/font_sheet.h"

namespace Popup {
namespace {

// The room between the back and X buttons.
constexpr float kTitleWidth = 476;
constexpr float kSmallestText = 0.25f;

}  // namespace

const std::string& Text(std::string_view key) {
    return TextHandler::GetString(key);
}

std::string CoinCost(int coins) {
    return fmt::format("{} {} {}", Text("costMess"), coins, Text("coinsMess"));
}

void Place(NuiBaseControl* control, const Look& look) {
    if (look.x) control->SetLocalPositionX(*look.x);
    if (look.y) control->SetLocalPositionY(*look.y);
    if (look.scale) control->SetScale(*look.scale);
    // A width may be given for a flowing text only: for another control this reference cast throws
    // std::bad_cast.
    if (look.width) dynamic_cast<NuiFlowingText&>(*control).SetWidth(*look.width);
    if (look.colour.given) control->SetColour(*look.colour.given);
}

void Show(NuiBaseControl* control, const Look& look) {
    control->SetHiddenRecursive(false);
    Place(control, look);
}

void Hide(std::initializer_list<NuiBaseControl*> controls) {
    Nui::SetHiddenRecursive(controls, true);
}

void ShowTitle(std::string_view key, const Look& look) {
    ShowTitleText(Text(key), look);
}

void ShowTitleText(std::string_view text, const Look& look) {
    NuiText& title = *popup.popupTitle;
    title.SetText(text);
    Show(&title, look);
    // Measured after Show, since the look may set the scale. A title 595 wide at scale 0.5 is set
    // to 0.5 * 476 / 595 = 0.4.
    if (title.Width() > kTitleWidth) title.SetScale(title.scale() * (kTitleWidth / title.Width()));
}

void ShowText(NuiFlowingText* control, std::string_view text, const Look& look) {
    control->SetText(text);
    Show(control, look);
}

void ShrinkToHeight(NuiFlowingText* control, float height) {
    const float pitch =
        control->controlRenderer()->fontSheet()->common().lineHeight * control->lineSpacingScale();
    control->SyncIfRequired();
    // Each pass takes 5% off and lays the text out again, because numLines may change. Three lines
    // at pitch 40 and scale 1 need four passes to get under 100, ending at about 97.7. The limit
    // on the scale ends the loop for a text that cannot fit.
    while (control->numLines() * pitch * control->scale().y > height && control->scale().y > kSmallestText) {
        control->SetScale(control->scale() * 0.95f);
        control->SyncIfRequired();
    }
}

void ShowButton(int number, std::string_view key, const Look& look) {
    popup.popupLabel[number]->SetText(Text(key));
    Show(popup.popupButton[number], look);
}

void ShowContinue(float y) {
    ShowButton(0, "continueMess", {.y = y});
}

void FadeInContinue(float amount) {
    const float alpha = std::clamp(amount, 0.f, 1.f);
    NuiButton* button = popup.popupButton[0];
    Show(button);
    // The fade ends at the button's usual opacity, not at 1: with popupbuttoncolup.a at 0.8, an
    // amount of 0.5 gives 0.4.
    button->SetUpColour(button->upColour().WithAlpha(alpha * grid.popupbuttoncolup.a));
    popup.popupLabel[0]->SetAlpha(alpha);
    // A tap meant for the puzzle under the popup must not close it before it can be read.
    button->SetDisabled(alpha < 1);
}

void FadeInPanelContinue(float amount) {
    NuiButton* button = popup.smallpanelcontinuebutton;
    Show(button);
    button->SetUpColour(button->upColour().WithAlpha(std::min(1.f, amount)));
    popup.smallpanelcontinuebuttontext->SetAlpha(std::min(1.f, amount));
}

void ShowBackButton() {
    Show(popup.backButton);
}

void ShowBackButtonUnlessAtBottom() {
    // Index 0 is the bottom page and -1 an empty stack; neither has a page to go back to.
    popup.backButton->SetHiddenRecursive(popup.popupMenuArrayIndex < 1);
}

void UseSmallBox() {
    UseBox(SmallBox);
    popup.popupbackground->SetLocalPositionY(190);
    // Only places the button, without showing it. A later ShowContinue overwrites this y but keeps
    // the scale.
    Place(popup.popupButton[0], {.y = -30, .scale = 0.85f});
}

}  // namespace Popup
