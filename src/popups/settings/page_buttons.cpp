/*
 * Builds the numbered page buttons and sends their taps to whatever the current page needs.
 * BuildPageButtons fills the pointers in popup and must run before ResetPageButtons, which uses
 * them unchecked. Most of the taps go through two handlers that look at popup.popupID, so one pair
 * of buttons can serve as switches, list pages or a yes and no. The bright and dull button of a
 * switch share one handler, which lets either of them flip the setting.
 */
#include <fmt/format.h>

#include "popups/popup.h"

namespace Popup {
namespace {

using enum popupid;

// The pointers come in by reference, so the new button and caption land directly in popup's
// fields.
void BuildSmallButton(NuiButton*& button, NuiText*& caption, int number, void (*onTap)()) {
    const std::string id = fmt::format("page{}button", number);
    button = Ui().Under(popup.achievementsMenuItemContainer)
                 .Button({.id = id,
                          .frame = "Button_D.png",
                          .downFrame = "Button_D_Locked.png",
                          .lockedFrame = "Button_D_Locked.png",
                          .onTap = onTap});
    caption = Ui().Under(button).Text({.id = id + "text", .at = {0, 36}, .scale = 0.7f, .colour = textblue});
}

// Holds references to popup's pointers, not copies. The table can therefore be set up before the
// buttons exist, and reading a row later finds the built button.
struct PageButton {
    NuiButton*& button;
    NuiText*& caption;
    // Bright, as for "on", or dull, as for "off".
    bool bright;
    void (*onTap)();
};

// A row's place gives its number, from 1. That number makes the id and picks the parent, so a row
// put in between renumbers those after it.
const PageButton kPageButtons[] = {
    {popup.page1Button, popup.page1ButtonText, true, processpage1ButtonPressed},
    {popup.page2Button, popup.page2ButtonText, true, processpage2ButtonPressed},
    {popup.page3Button, popup.page3ButtonText, false, processpage1ButtonPressed},
    {popup.page4Button, popup.page4ButtonText, false, processpage2ButtonPressed},
    {popup.page5Button, popup.page5ButtonText, true, ToggleVibration},
    {popup.page6Button, popup.page6ButtonText, false, ToggleVibration},
};

void BuildPageButton(const PageButton& row, int number) {
    constexpr std::string_view bright = "Button_B.png";
    constexpr std::string_view dull = "Button_B_Locked.png";
    const std::string id = fmt::format("page{}button", number);
    // Buttons 1 and 2 go under the achievements container, the rest under popupContainer. While
    // pressed, a button wears the opposite look, but the locked look is dull for both kinds.
    row.button =
        Ui().Button({.id = id,
                     .parent = number <= 2 ? popup.achievementsMenuItemContainer : popup.popupContainer,
                     .frame = row.bright ? bright : dull,
                     .downFrame = row.bright ? dull : bright,
                     .lockedFrame = dull,
                     .onTap = row.onTap});
    row.caption = Ui().Under(row.button)
                      .Text({.id = id + "text",
                             .at = {0, 30},
                             .scale = 0.6f,
                             .colour = row.bright ? textblue : engine::kWhite});
}

}  // namespace

void BuildPageButtons() {
    BuildSmallButton(popup.smallPage1Button, popup.smallPage1ButtonText, 1, processpage1ButtonPressed);
    BuildSmallButton(popup.smallPage2Button, popup.smallPage2ButtonText, 2, processpage2ButtonPressed);
    int number = 0;
    for (const PageButton& row : kPageButtons) BuildPageButton(row, ++number);
    popup.pageTick = Ui().Under(popup.achievementsMenuItemContainer)
                         .Picture({.id = "pageTick", .at = {-250, -168}, .frame = "Tick_A.png"});
}

void ResetPageButtons() {
    for (const PageButton& row : kPageButtons) {
        Hide({row.button});
        // Undoes the squeezed scale that the settings switches give these buttons.
        row.button->SetScale(1);
    }
    // Only the left and right buttons get their places back here. Buttons 3 to 6 are placed by the
    // settings switches each time they are shown.
    for (NuiButton* left : {popup.page1Button, popup.smallPage1Button}) left->SetLocalPosition(-220, -328);
    for (NuiButton* right : {popup.page2Button, popup.smallPage2Button}) right->SetLocalPosition(220, -328);
}

// Reached from buttons 1 and 3 and the small button 1. On a page not named here, the tap does
// nothing.
void processpage1ButtonPressed() {
    switch (popup.popupID) {
        case SETTINGS_AUDIO: return ToggleHints();
        case PROFILE_ACHIEVEMENTS: return TurnAchievementsTo(0);
        case QUEST_BEATEN:
        case QUESTS_MENU: return ConfirmQuestSkip();
        default: return;
    }
}

// The right-hand counterpart, for buttons 2 and 4 and the small button 2. On the quest pages it
// cancels where the left one confirms.
void processpage2ButtonPressed() {
    switch (popup.popupID) {
        case SETTINGS_AUDIO: return ToggleTargetedAdverts();
        case PROFILE_ACHIEVEMENTS: return TurnAchievementsTo(1);
        case QUEST_BEATEN:
        case QUESTS_MENU: return CancelQuestSkip();
        default: return;
    }
}

}  // namespace Popup
