/*
 * Checks how the menu hands over to a screen: which one a launch opens, how a popup holds it up
 * and when an advert comes between. A launch sets part of the state at once, but the screen
 * follows in later steps, so the tests step the game before they look at it. Popups are dismissed
 * and the menu is shown again before another launch.
 */
#include "ads/ads.h"
#include "data/packs.h"
#include "frontend/menu_test.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/saving.h"

namespace {

using LauncherTest = MenuTest;

TEST_F(LauncherTest, EachOpensItsOwnScreenAndEndsALeftOverReplay) {
    struct Case {
        Packs pack;
        Screen screen;
        int section;
    };
    Play([](Driver& game) {
        BeatFirstPuzzle(game);
        // Matches the puzzle opened for DTC below; the launch has to take it over as section 3.
        popup.dtcpuzzleindex = 3;
        for (const Case& each : {Case{Packs::RARURIZ2, Screen::MAP_SELECTION, PlayerProgress::FirstSection},
                                 {Packs::TOWER1, Screen::MAP_SELECTION, 5},
                                 {Packs::CRYPTOGRAMS3, Screen::MAP_SELECTION, 0},
                                 {Packs::DTC, Screen::PLAYING_GAME, 3},
                                 {Packs::FOTD, Screen::PLAYING_GAME, 0},
                                 {Packs::MISSINGLETTERS, Screen::PLAYING_GAME, 0}}) {
            SCOPED_TRACE(ToInt(each.pack));
            if (each.pack == Packs::DTC) PlayerProgress::OpenDTCPuzzle(3);
            // Set again before each launch and checked before a step is run, so the launch itself
            // has to clear it.
            PlayerProgress::replayingpuzzle = true;
            FrontEnd::Launch(each.pack);
            EXPECT_FALSE(PlayerProgress::replayingpuzzle);
            EXPECT_EQ(playState.validGrids[0], each.section);
            game.Step(2);
            EXPECT_EQ(example.gameStatus, each.screen);
            EXPECT_EQ(packState.puzzleplaying, each.pack);
            Dismiss(game);
            ShowMenu(game);
        }
    });
}

TEST_F(LauncherTest, AScreenRequestWaitsUnderAPopup) {
    Play([](Driver& game) {
        BeatFirstPuzzle(game);
        game.Press("PromoDiaryFromMedalRun");
        game.Wait(1);
        Example::RequestScreen(Screen::START_MENU);
        game.Step(5);
        // Five steps later the fade is still held, and it ends only once the popup is gone.
        EXPECT_EQ(frontEnd.fadeDir, 1);
        EXPECT_FALSE(frontEnd.fadebackground->hidden());
        Dismiss(game);
        game.Step(2);
        EXPECT_EQ(frontEnd.fadeDir, 0);
        EXPECT_TRUE(frontEnd.fadebackground->hidden());
    });
}

TEST_F(LauncherTest, TheReturnAdvertShowsOnceAndOnlyToASettledPlayer) {
    UseConfig("ChartBoostOnBootup", "1");
    Play([](Driver& game) {
        // Showing an advert uses it up, so none being available after the launch means that one
        // was shown. The wait at the start makes sure there was one to use.
        const auto launchShowsAnAdvert = [&] {
            game.WaitUntil([] { return Ads::instance->IsAnInterstitialAdAvailable(); }, "an advert to load");
            FrontEnd::Launch(Packs::TOWER1);
            game.Step(5);
            const bool shown = !Ads::instance->IsAnInterstitialAdAvailable();
            Dismiss(game);
            ShowMenu(game);
            return shown;
        };
        BeatFirstPuzzle(game);
        EXPECT_FALSE(launchShowsAnAdvert());
        Complete(Packs::DAILYDIAMOND1, 0, 4);
        // Holds back one launch only: the next one shows the advert without the flag being reset
        // here, and the one after that shows none.
        grid.suppressChartboostThisTime = true;
        EXPECT_FALSE(launchShowsAnAdvert());
        EXPECT_TRUE(launchShowsAnAdvert());
        EXPECT_FALSE(launchShowsAnAdvert());
    });
}

}  // namespace
