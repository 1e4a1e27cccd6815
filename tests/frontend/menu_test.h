// Short cuts for tests of the start menu.
#pragma once

#include "data/packs.h"
#include "data/text_handler.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game_harness/game_test.h"
#include "progress/completion.h"
#include "progress/puzzle_status.h"

// Packs are named by their Packs value throughout, and the helpers turn that into a tile, a scroll
// position or a set of beaten puzzles.
class MenuTest : public GameTest {
protected:
    static NuiMultiPicture* Tile(Packs pack) { return frontEnd.PackButtons[FindPackNum(pack)]; }

    // Sets the menu up afresh, as a return from a puzzle does.
    static void ShowMenu(Driver& game) {
        // The two steps let the requested screen be set up before a test looks at it.
        Example::RequestScreen(Screen::START_MENU);
        game.Step(2);
    }

    // Marks puzzles first to first + count - 1 as beaten: (pack, 0, 100) covers 0 to 99.
    static void Complete(Packs pack, int first, int count) {
        for (int puzzle = first; puzzle < first + count; ++puzzle)
            PlayerProgress::CompletePuzzle(puzzle, pack);
        PlayerProgress::zerostaticnumcompleted();
    }

    static void BeatFirstPuzzle(Driver& game) {
        // Progress goes in before the menu is set up, so that the new menu reflects it.
        Complete(Packs::RARURIZ1, PlayerProgress::FirstSection, 1);
        ShowMenu(game);
    }

    static void Centre(Driver& game, Packs pack) {
        // Scrolling towards the far end makes xscroll negative, hence the minus sign.
        frontEnd.xscroll = -FrontEnd::GetReturnXco(pack);
        game.Step(2);
    }

    static void TapTile(Driver& game, Packs pack) {
        Centre(game, pack);
        game.Tap(Tile(pack));
        game.Step(2);
    }

    static std::string BoxMessage() {
        // A closed box reads as "", whatever text it still holds.
        return frontEnd.FrontEndPopup->hidden() ? "" : frontEnd.FrontEndPopupText->text();
    }
};
