/*
 * Answers the back key once per press: an open popup gets it first, and otherwise backStatus
 * decides between quitting, returning to the start menu and pausing.
 */
#include "game/android_quit.h"

#include "engine/application.h"
#include "engine/input.h"
#include "game/example.h"
#include "game/tutorials.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/settings.h"

namespace AndroidQuit {
namespace {

void ReturnToStartMenu() {
    // Any open tip is closed before the screen changes.
    dismissTutorials();
    Example::RequestScreen(Screen::START_MENU);
    Titles::dismissPuzzleSelectBox();
}

void OpenPauseMenu() {
    dismissTutorials();
    PlayerProgress::Settouchedpausebutton();
    Tutorials::SetALessonsTimer(Tutorials::PAUSE_BUTTON, -120);
    Popup::ShowAtOnce(Popup::popupid::MAIN_GAME_PAUSE);
    example.updateTimeFlag = false;
}

}  // namespace

void Update() {
    if (!engine::input::BackPressed()) return;
    // Returning here keeps the key from also leaving the screen behind the popup.
    if (popup.doingPopup) return Popup::OnBackKey();
    switch (backStatus) {
        case BackAction::Quit: engine::application::Quit(); break;
        case BackAction::StartMenu: ReturnToStartMenu(); break;
        case BackAction::PauseMenu: OpenPauseMenu(); break;
    }
}

void dismissTutorials() {
    Tutorials::CloseTipUnderVeil();
}

}  // namespace AndroidQuit
