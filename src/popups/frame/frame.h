// The controls that most pages share. All popup controls are built once, at start-up; a page calls
// TurnOffEverything and then shows, places and fills those that it needs.
#pragma once

#include <array>

#include "toolkit/build.h"

namespace Popup {

inline constexpr Color textblue = Color::FromBytes(46, 124, 173);
inline constexpr Color titlecol = Color::FromBytes(79, 89, 111);
inline constexpr float POP_UP_BUTTON_Y = 122;

// The frames of popupbackground.
enum BoxShape { FullBox, StreakBox, SmallBox, TallBox };
// On a fat screen the popups stand this much lower, to leave the balance in the counters readable above them,
// and the full box is as much shorter, so that its foot stays on the screen.
inline constexpr float kFatScreenDrop = 28;
// Shows that frame. The full box also goes back to its resting place.
void UseBox(BoxShape shape);

struct FrameControls {
    // The colour of the body texts, taken from the visual style at start-up.
    Color textCol;

    NuiContainer* popupContainer = nullptr;
    // The rays that turn behind a prize.
    NuiPicture* specialbackground = nullptr;
    NuiMultiPicture* messageboxbackgroundtop = nullptr;
    NuiMultiPicture* popupbackground = nullptr;
    NuiText* popupTitle = nullptr;
    NuiText* popupsubTitle = nullptr;
    NuiFlowingText* popuptext1 = nullptr;
    NuiFlowingText* popuptext2 = nullptr;
    NuiFlowingText* popuptext3 = nullptr;
    NuiFlowingText* popuptext4 = nullptr;
    NuiFlowingText* popuptext5 = nullptr;
    NuiFlowingText* popuptext6 = nullptr;
    NuiFlowingText* popuptext7 = nullptr;
    NuiFlowingText* popuptext8 = nullptr;

    std::array<NuiButton*, 10> popupButton{};
    std::array<NuiFlowingText*, 10> popupLabel{};
    // Button 9 has no second label.
    std::array<NuiFlowingText*, 10> popupLabel2{};
    NuiButton* xButton = nullptr;
    NuiButton* streakxButton = nullptr;
    NuiButton* backButton = nullptr;

    // These hang on the box and move with it.
    NuiButton* popuphelpbutton = nullptr;
    NuiText* popuphelpbuttontext = nullptr;
    NuiPicture* popuphelpexclamation = nullptr;
    NuiButton* smallpanelcontinuebutton = nullptr;
    NuiText* smallpanelcontinuebuttontext = nullptr;
    NuiButton* streakhelpbutton = nullptr;
    NuiText* streakhelpbuttontext = nullptr;

    // The three-jigsaw event's explanation.
    NuiPicture* blackoutbackground = nullptr;
    NuiPicture* completepuzzlespicture = nullptr;
    NuiPicture* collectjigsawpiecespicture = nullptr;
    NuiPicture* completethejigsawpicture = nullptr;
    NuiPicture* winprizespicture = nullptr;
    NuiPicture* curvedarrow1picture = nullptr;
    NuiPicture* curvedarrow2picture = nullptr;
    NuiPicture* curvedarrow3picture = nullptr;
};

// popuptext1 to popuptext8.
std::array<NuiFlowingText*, 8> BodyTexts();

// Hides every optional control and puts it back in its resting place. Only the X button is left showing.
void TurnOffEverything();

// What control groups are built with: the popup layers, under popupContainer, at depth 5, with the haptic.
Nui::Builder Ui();

void BuildBackdrop();
void BuildHeading();
void BuildButtons();
// The captions of buttons 8 and 9.
void BuildLateLabels();
void ResetFrame();
// What is reset once for each popup rather than for each page.
void ResetFrameForNewPopup();

}  // namespace Popup

namespace Popup2 {

void CreatePopup();

}  // namespace Popup2
