// Helpers for the tests of the daily rewards, the streak and the diary.
#pragma once

#include <ostream>

#include "engine/clock.h"
#include "play/grid.h"
#include "popups/popup_test.h"
#include "progress/currency.h"
#include "progress/diary.h"

namespace daily_test {

using namespace popup_test;

struct Purse {
    int tokens = 0;
    int coins = 0;

    bool operator==(const Purse&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
        return out << purse.tokens << " tokens, " << purse.coins << " coins";
    }
};

// The token clock stands still above its cap, so with this purse only rewards change the balance.
inline void FillPurse() {
    PlayerProgress::SetTokens(200);
    PlayerProgress::SetCoins(6000);
}

template <typename Action>
Purse Gain(Action action) {
    const Purse before{PlayerProgress::Tokens, PlayerProgress::Coins};
    action();
    return {PlayerProgress::Tokens - before.tokens, PlayerProgress::Coins - before.coins};
}

// In longer frames than Driver::Wait.
inline void Skip(Driver& game, float seconds) {
    game.Step(static_cast<int>(seconds * 10), 0.1f);
}

inline void Await(Driver& game, popupid id) {
    game.WaitUntil(
        [id] { return Showing() == id && popup.popupStatus == Popup::popupstatus::WAITING_FOR_INPUT; },
        "popup " + std::to_string(static_cast<int>(id)));
    game.Step(2);
}

// What follows a solved puzzle, without its own reward pages.
inline void CompletePuzzleNumber(int ofToday) {
    PlayerProgress::ForceDiaryDailyStatus(engine::Now(), ofToday - 1);
    Popup::ThemedSectionCompleteCaretaking();
    grid.delaytoshowstreakandmedal = 0.01f;
}

inline void SettleAtStartMenu(Driver& game) {
    Skip(game, 3);
    Dismiss(game);
}

}  // namespace daily_test
