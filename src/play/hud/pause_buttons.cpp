/*
 * Makes the two pause buttons, one of them with a sale caption, and animates them. They share one
 * position and one tap handler, so a tap has the same effect whichever is on show.
 * CreatePauseButtons has to run before UpdatePauseButtons, which uses the controls without testing
 * them.
 */
#include "play/hud/pause_buttons.h"

#include <cmath>

#include "data/text_handler.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/settings.h"

namespace Info {
namespace {

void OnPausePressed() {
    Sfx::Play("select");
    FrontEnd::VibrateForButtonPress();
    // The puzzle select box is dismissed before the pause popup is put up.
    Titles::dismissPuzzleSelectBox();
    PlayerProgress::Settouchedpausebutton();
    Tutorials::SetALessonsTimer(Tutorials::PAUSE_BUTTON, -120);
    Popup::ShowAtOnce(Popup::popupid::MAIN_GAME_PAUSE);
    popup.includehelpbutton = true;
    example.updateTimeFlag = false;
    PlayerProgress::suppressbanners = 0;
}

NuiButton* CreatePauseButton(std::string_view id) {
    NuiButton* button = Grid::ScreenBuilder(10).Button({.id = id,
                                                        .at = {252, 365},
                                                        .frame = "Hud_Options.png",
                                                        .lockedFrame = "Button_HUD_B.png",
                                                        .downColour = Nui::kPaleGrey,
                                                        .lockedColour = Nui::kMidGrey,
                                                        .upTouchOffset = 10,
                                                        .onTap = OnPausePressed});
    // A new button takes no taps until it is unlocked elsewhere.
    button->SetLocked(true);
    return button;
}

}  // namespace

void CreatePauseButtons() {
    info.pauseButton = CreatePauseButton("pauseButton");
    info.salepauseButton = CreatePauseButton("salepauseButton");
    // The caption is a child of its button, so MoveHeadingsBar moves the button and does not have
    // to list the caption.
    info.salepauseButtonText =
        Grid::ScreenBuilder(10).FlowingText({.id = "salepauseButtonText",
                                             .parent = info.salepauseButton,
                                             .at = {-28, -16},
                                             .text = TextHandler::GetString("saleMess"),
                                             .width = 40,
                                             .scale = 0.3f,
                                             .lineSpacing = 0.9f});
}

void UpdatePauseButtons() {
    info.pauseButton->SetUpColour(info.flashPause ? Grid::FlashGrey() : engine::kWhite);
    // The rest moves and colours the caption, which is wasted work while it is hidden.
    if (info.salepauseButtonText->hidden()) return;
    // Swings 15 degrees to either side, once in about 1.26 seconds.
    info.salepauseButtonText->SetLocalRotation(15 * std::sin(5 * engine::GameTime()));
    // Set again each frame, so that the caption follows a change of hudtextcol.
    info.salepauseButtonText->SetColour(grid.hudtextcol);
}

}  // namespace Info
