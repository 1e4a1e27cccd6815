/*
 * Checks how popups are queued, stacked, shown and closed, and that the screen beneath is locked
 * and freed with them. Most tests start a puzzle, bring up popups through the queue, the page
 * stack or Open, and then leave by a button or the back key. What they check is shared global
 * state: the popup on show, the puzzle's timer flag and the touch areas of the grid and menus.
 * Popups need frames to appear, so the number of steps between two actions is often the very thing
 * under test.
 */
#include "data/pack_state.h"
#include "data/packs.h"
#include "frontend/front_end.h"
#include "game/achievements.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/info.h"
#include "popups/popup_test.h"
#include "progress/currency.h"

namespace popup_test {
namespace {

using PopupMachine = GameTest;

// True once the popup on show accepts input. It stays false while a queued popup is still sitting
// out its delay.
bool IsBuilt() {
    return popup.doingPopup && popup.popupStatus == Popup::popupstatus::WAITING_FOR_INPUT;
}

TEST_F(PopupMachine, ShowsTheQueueInOrderEachAfterItsDelayAndDropsTheEleventh) {
    Play([](Driver& game) {
        StartPuzzle(game);
        for (int request = 0; request < 11; ++request) {
            // Set before each request, because the queue must keep the number that was current
            // when the popup was queued. By the time the first one shows, this variable has
            // already reached 10.
            achievements.whichAchievement = request;
            Popup::QueueAPopup(request % 2 ? USE_SHOW_A_LETTER : EVERYTHING_FOUND, false);
        }
        for (int request = 0; request < 10; ++request) {
            game.Step(6);
            EXPECT_EQ(IsBuilt(), request % 2 == 1) << "only a hint comes without a delay";
            game.WaitUntil(IsBuilt, "the next popup");
            EXPECT_EQ(Showing(), request % 2 ? USE_SHOW_A_LETTER : EVERYTHING_FOUND);
            EXPECT_EQ(popup.currentAchievement, request);
            game.Back();
        }
        // The eleventh request, number 10, found the queue full at ten, so nothing follows the
        // last hint.
        game.Step(3);
        EXPECT_EQ(Showing(), NONE);
    });
}

TEST_F(PopupMachine, TheBackKeyCannotDropAPopupThatHasNotStarted) {
    Play([](Driver& game) {
        StartPuzzle(game);
        Popup::QueueAPopup(EVERYTHING_FOUND, false);
        game.Step(2);
        // Two frames in, the popup is still in its delay. The key press must be ignored and must
        // not cancel it.
        game.Back();
        game.Wait(1);
        EXPECT_TRUE(IsBuilt());
        EXPECT_EQ(Showing(), EVERYTHING_FOUND);
    });
}

TEST_F(PopupMachine, BackPopsPagesAndThenClosesAndAFullStackKeepsItsPages) {
    Play([](Driver& game) {
        StartPuzzle(game);
        game.Back();
        game.Step(2);
        ASSERT_EQ(Showing(), MAIN_GAME_PAUSE);
        EXPECT_FALSE(example.updateTimeFlag);
        // The stack holds twenty pages. The pause menu is the first, so only 19 of these 25 pushes
        // fit and the other 6 are dropped. That is why 19 presses of the back key lead to the
        // pause menu again, where the back button is hidden and one more press closes the popup.
        for (int push = 0; push < 25; ++push) Popup::PushPage(MAIN_MENU_RETURN);
        game.Step(2);
        for (int pop = 0; pop < 19; ++pop) {
            EXPECT_EQ(Showing(), MAIN_MENU_RETURN);
            game.Back();
        }
        EXPECT_EQ(Showing(), MAIN_GAME_PAUSE);
        EXPECT_TRUE(popup.backButton->hidden());
        game.Back();
        EXPECT_EQ(Showing(), NONE);
        EXPECT_TRUE(example.updateTimeFlag);
    });
}

TEST_F(PopupMachine, TheMapWaitsForTheLastToast) {
    Play([](Driver& game) {
        StartPuzzle(game);
        popup.questprogressQueue = {"one", "two"};
        popup.backToMapModeFlag = true;
        // At 2.5 seconds the second toast is up, and the request for the map is still held back.
        // It goes through by 3.9 seconds, when the toast is gone.
        game.Wait(2.5f);
        EXPECT_EQ(popup.questprogresstext1->text(), "two");
        // The second toast rests, and slides no further.
        const float rest = popup.questprogressContainer->localPositionY();
        game.Wait(0.2f);
        EXPECT_EQ(popup.questprogressContainer->localPositionY(), rest);
        EXPECT_NE(grid.viewModeAim, 1);
        game.Wait(1.2f);
        EXPECT_EQ(grid.viewModeAim, 1);
        EXPECT_TRUE(popup.questprogresstext1->hidden());
    });
}

// A tap made while the game stalled arrives once the stall is over. It must not reach a button that the stall
// brought in unseen.
TEST_F(PopupMachine, AStalledFrameDoesNotHurryAPageIn) {
    Play([](Driver& game) {
        StartPuzzle(game);
        Popup::QueueAPopup(QUEST_BEATEN, false);
        game.WaitUntil(IsBuilt, "the popup");
        // A single frame that lasts 2.5 seconds. If the page moved in by that full time, its card
        // would already be in place for the tap that follows.
        game.Step(1, 2.5f);
        game.Tap(popup.questCards[0].background);
        game.Step(2);
        EXPECT_FALSE(Popup::IsSkipQuestionShowing());
        EXPECT_EQ(Showing(), QUEST_BEATEN);

        // The same tap works once the page has had normal frames to come in, so the card itself
        // does respond.
        game.Wait(1.5f);
        game.Tap(popup.questCards[0].background);
        game.Step(2);
        EXPECT_TRUE(Popup::IsSkipQuestionShowing());
    });
}

TEST_F(PopupMachine, LocksTheScreenBeneathUntilItCloses) {
    Play([](Driver& game) {
        game.Wait(4);
        Dismiss(game);
        Open(game, EVERYTHING_FOUND);
        EXPECT_FALSE(frontEnd.frontendtouch->touchable());
        Dismiss(game);
        EXPECT_TRUE(frontEnd.frontendtouch->touchable());

        for (const Packs pack : {Packs::RARURIZ1, Packs::SEVENWORDS1}) {
            StartPuzzle(game, pack);
            Open(game, EVERYTHING_FOUND);
            EXPECT_FALSE(info.pauseButton->touchable() || grid.gridtouch->touchable());
            Dismiss(game);
            EXPECT_TRUE(info.pauseButton->touchable());
            // Closing must give back the state the puzzle had before, not simply switch the grid
            // on: with SEVENWORDS1 the grid takes no touches even without a popup.
            EXPECT_EQ(grid.gridtouch->touchable(), pack == Packs::RARURIZ1);
        }
    });
}

TEST_F(PopupMachine, EveryWayOutLeadsWhereItShouldAndLeavesTheScreenWorking) {
    // Negative, so that they cannot be mistaken for an index into popupButton. The loop below
    // sorts them out before it indexes.
    constexpr int kX = -1, kBackKey = -2, kBundleBuy = -3;
    struct Way {
        popupid from;
        int button;
        popupid to;
    };
    // The rows run from top to bottom in one game, and their order matters: the same button of
    // NOT_ENOUGH_COINS closes it the first time and leads to the store the second. A row with the
    // same popup at both ends is one that stays open. The table is static so that the lambda can
    // use it without a capture.
    static constexpr Way kWays[] = {
        {MAIN_GAME_PAUSE, 0, STORE_MENU},
        {MAIN_GAME_PAUSE, 1, PROFILE_MENU},
        {MAIN_GAME_PAUSE, 2, DAILY_REWARDS},
        {MAIN_GAME_PAUSE, 5, SETTINGS_MENU},
        {MAIN_GAME_PAUSE, 8, SETTINGS_AUDIO},
        {MAIN_GAME_PAUSE, 9, MAIN_MENU_RETURN},
        {MAIN_GAME_PAUSE, kX, NONE},
        {MAIN_MENU_RETURN, 2, NONE},
        {MAIN_MENU_RETURN, kX, NONE},
        {MAIN_MENU_RETURN, kBackKey, MAIN_GAME_PAUSE},
        {USE_REMOVE_LETTERS, 0, NONE},
        {USE_REMOVE_LETTERS, 1, NOT_ENOUGH_COINS},
        {USE_SHOW_A_LETTER, kX, NONE},
        {USE_CRYPTIC_SIMPLIFY, 1, NOT_ENOUGH_COINS},
        {USE_CRYPTIC_SIMPLIFY, kBackKey, NONE},
        {SECTION_LOCKED, kBackKey, NONE},
        {PUZZLE_REPLAY_SECTION, 0, NOT_ENOUGH_TOKENS},
        {PUZZLE_REPLAY_SECTION, 1, NONE},
        {PUZZLE_REPLAY_SECTION, kBackKey, NONE},
        {QUICKSTART, kBackKey, QUICKSTART},
        {EVERYTHING_FOUND, 0, NONE},
        {EVERYTHING_FOUND, kX, NONE},
        {PUZZLE_REPLAY_SECTION_WON, kBackKey, PUZZLE_REPLAY_SECTION_WON},
        {PUZZLE_REPLAY_SECTION_WON, 0, NONE},
        {NOT_ENOUGH_COINS, 0, NONE},
        {NOT_ENOUGH_COINS, 0, STORE_COINS},
        {NOT_ENOUGH_COINS, kBackKey, NONE},
        {NOT_ENOUGH_TOKENS, 0, STORE_TOKENS},
        {NOT_ENOUGH_TOKENS, kX, NONE},
        {STORE_MENU, 0, STORE_COINS},
        {STORE_MENU, 1, STORE_TOKENS},
        {STORE_MENU, kBackKey, MAIN_GAME_PAUSE},
        {STORE_COINS, kBackKey, NONE},
        {STORE_TOKENS, kX, NONE},
        {STORE_COINS_AND_NOADS, kBundleBuy, STORE_COINS_AND_NOADS},
        {STORE_COINS_AND_NOADS, kX, NONE},
        {STORE_TOKENS_AND_NOADS, kBackKey, NONE},
        {TROPHY_WORD_FOUND, 0, SHOW_TROPHY},
        {TROPHY_WORD_FOUND, kBackKey, NONE},
        {QUEST_BEATEN, 0, NONE},
        {THEMED_SECTION_BEATEN, 0, SHOW_SECTION_REWARD},
        {THEMED_SECTION_BEATEN, kBackKey, THEMED_SECTION_BEATEN},
        {ACHIEVEMENT_3LETTERS, 0, PROFILE_ACHIEVEMENTS},
        {ACHIEVEMENT_3LETTERS, kBackKey, NONE},
        {EVERYTHING_FOUND, kBackKey, NONE},
    };
    Play([](Driver& game) {
        StartPuzzle(game);
        for (const Way& way : kWays) {
            SCOPED_TRACE(testing::Message()
                         << "popup " << static_cast<int>(way.from) << ", button " << way.button);
            // An empty purse sends the paying buttons to the popups about missing coins or tokens.
            // It is emptied for each row, so that nothing gained in an earlier one can pay.
            PlayerProgress::SetCoins(0);
            PlayerProgress::SetTokens(0);
            Open(game, way.from);
            if (way.button == kBackKey)
                game.Back();
            else if (way.button == kBundleBuy)
                TapWhenShown(game, popup.specialofferlowerpanel);
            else
                TapWhenShown(game, way.button == kX ? popup.xButton : popup.popupButton[way.button]);
            EXPECT_EQ(Showing(), way.to);
            Dismiss(game);
            EXPECT_FALSE(grid.gridtouch->disabled() || info.pauseButton->disabled());
        }
    });
}

TEST_F(PopupMachine, ThePauseMenuLeadsBackToTheStartMenu) {
    Play([](Driver& game) {
        StartPuzzle(game);
        TapWhenShown(game, info.pauseButton);
        Press(game, 9);
        // Button 9 has brought up MAIN_MENU_RETURN. Its button 1 ends the puzzle, whereas button 2
        // in the table above only closes the popup.
        Press(game, 1);
        EXPECT_EQ(example.gameStatus, Screen::START_MENU);
        EXPECT_EQ(packState.puzzleplaying, Packs::NONE);
        EXPECT_TRUE(frontEnd.frontendtouch->touchable());
    });
}

}  // namespace
}  // namespace popup_test
