// Helpers for the tests of quests, the profile, the settings and the store.
#pragma once

#include "play/play_moves.h"
#include "popups/popup_test.h"

namespace popup_test {

namespace progress = PlayerProgress;

// Ends at the start menu with nothing up, and with the outside services started.
inline void Settle(Driver& game) {
    game.Wait(4);
    Dismiss(game);
}

inline void BackKey(Driver& game) {
    game.Back();
    game.Step(4);
}

}  // namespace popup_test
