// Short runs of taps that the puzzle screen's tests share.
#pragma once

#include "data/packs.h"
#include "frontend/front_end.h"
#include "game_harness/game_test.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/currency.h"

inline void AwaitPopup(Driver& game, Popup::popupid id) {
    game.WaitUntil(
        [id] {
            return popup.doingPopup && popup.popupID == id &&
                   popup.popupStatus == Popup::popupstatus::WAITING_FOR_INPUT;
        },
        "the popup");
    game.Wait(0.5f);
}

// Opens a puzzle and turns down whatever is offered on the way in.
inline void OpenQuietly(Driver& game, Packs pack, int section) {
    Dismiss(game);
    OpenPuzzle(game, pack, section);
    Dismiss(game);
}

// Taps a hint button and accepts its explanation, if it gives one. Answers the coins that went.
inline int BuyHint(Driver& game, const NuiButton* button) {
    Dismiss(game);
    const int spent = PlayerProgress::TotalCoinsSpent;
    game.Tap(button);
    const Popup::popupid asked = popup.doingPopup ? popup.popupID : popup.popupQueue[0];
    if (asked >= Popup::popupid::USE_REMOVE_LETTERS && asked <= Popup::popupid::USE_CRYPTIC_SIMPLIFY) {
        AwaitPopup(game, asked);
        game.Tap(popup.popupButton[1]);
    }
    Dismiss(game);
    return PlayerProgress::TotalCoinsSpent - spent;
}

// Ends on the pack's map with no box or popup up.
inline void SettleOnMap(Driver& game) {
    game.Wait(0.5f);
    Dismiss(game);
    if (!titles.titleboxContainer->hidden()) {
        game.Wait(0.5f);
        game.Tap(titles.titleboxxButton);
    }
    game.Wait(0.5f);
}

inline void OpenBoxByTap(Driver& game, int section) {
    SettleOnMap(game);
    game.Tap(frontEnd.puzzleMapIconSprites[section]);
    game.Wait(1);
    if (titles.titleboxContainer->hidden() || playState.validGrids[0] != section)
        throw DriveError("the tap did not open that section's box");
}
