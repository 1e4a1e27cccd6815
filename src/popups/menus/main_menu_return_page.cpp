// Asks before leaving a puzzle for the start menu.
#include "data/pack_state.h"
#include "data/packs.h"
#include "game/jigsaw/jigsaw.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/completion.h"

namespace Popup {
namespace {

enum Button { kYes = 1, kNo = 2 };

void Open() {
    ShowBackButton();
    TurnOffEverything();
    ShowTitle("mainmenuMess");
    ShowText(popup.popuptext2, Text("returnmainMess"), {.y = 152, .scale = 0.5f});
    ShowButton(kYes, "yesMess");
    ShowButton(kNo, "noMess");
}

void LeavePuzzle() {
    PlayerProgress::suppressbanners = 0;
    // The clean-up is about the active pack, so it comes before that is forgotten.
    PlayerProgress::CleanUpAfterReturnToMap();
    packState.puzzleplaying = Packs::NONE;
    Jigsaw::SwitchOffJigsawGraphics();
    HideQuotefallAuthor();
    HideModeTitles();
    ReturnToStartMenu();
}

void OnButton(int number) {
    if (number == kYes) LeavePuzzle();
    if (number == kNo) Dismiss(Clock::Running);
}

}  // namespace

const Page mainMenuReturnPage{.open = Open, .button = OnButton};

}  // namespace Popup
