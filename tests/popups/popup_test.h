// Helpers for the tests of the popup machine and of the puzzle pages.
#pragma once

#include "ads/ads.h"
#include "data/packs.h"
#include "game_harness/game_test.h"
#include "popups/popup.h"

namespace popup_test {

using enum Popup::popupid;
using Popup::popupid;

// The first section of the giant crossword, which every new player has open.
inline constexpr int kFirstSection = 0;

inline popupid Showing() {
    return popup.doingPopup ? popup.popupID : NONE;
}

inline void Open(Driver& game, popupid id) {
    OpenPopup(game, static_cast<int>(id));
}

// Ends with nothing up and the adverts loaded.
inline void StartPuzzle(Driver& game, Packs pack = Packs::RARURIZ1) {
    game.Wait(4);
    Dismiss(game);
    OpenPuzzle(game, pack, kFirstSection);
    game.Wait(2);
    Dismiss(game);
}

inline void TapWhenShown(Driver& game, const NuiBaseControl* control) {
    game.WaitUntil([&] { return control->touchable(); }, control->id());
    game.Step(2);
    game.Tap(control);
    game.Step(3);
}

inline void Press(Driver& game, int number) {
    TapWhenShown(game, popup.popupButton[number]);
}

}  // namespace popup_test
