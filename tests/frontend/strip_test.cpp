/*
 * Plays the start menu's strip of pack tiles: scrolling, locked and open tiles, info buttons, the
 * celebrations that turn beaten packs into medals, and the titles of the help articles. The tests
 * act through MenuTest's helpers, then read the results from the shared state in frontEnd,
 * packState and example. Progress must be in place before the menu is set up, because the
 * celebrations start from that setup.
 */
#include <gmock/gmock.h>
#include "frontend/menu_test.h"

#include "data/packs.h"
#include "frontend/family_table.h"
#include "platform/local/help_book.h"
#include "progress/daily_modes.h"
#include "progress/puzzle_status.h"
#include "services/help/hsx.h"

namespace {

class StripTest : public MenuTest {
protected:
    // ShowPackMedalAnim stays set for the whole run of celebrations, not for one medal, so this
    // returns after the last pack's turn.
    static void AwaitCelebrations(Driver& game) {
        game.WaitUntil([] { return !frontEnd.ShowPackMedalAnim; }, "the celebrations", 40);
        game.Step(2);
    }
};

TEST_F(StripTest, ScrollsToBothEndsWithoutChoosingAPack) {
    Play([](Driver& game) {
        const auto fling = [&](float from, float to) {
            // Several drags carry the strip to its end, with a pause after each for it to settle.
            // The exact positions expected below hold only if the strip stops at its limits.
            for (int i = 0; i < 5; ++i) {
                game.Drag({from, 570}, {to, 570}, 0.3f);
                game.Wait(0.5f);
            }
        };
        EXPECT_EQ(frontEnd.opencount, 9);
        fling(700, 70);
        EXPECT_EQ(frontEnd.xscroll, -3240);
        EXPECT_EQ(Tile(Packs::BRITISHCRYPTICS1)->localPositionX(), -200);
        fling(70, 700);
        EXPECT_EQ(Tile(Packs::RARURIZ1)->localPositionX(), 0);
        // A drag that starts on a tile must not count as a tap, which would open a pack or a box.
        EXPECT_EQ(example.gameStatus, Screen::START_MENU);
        EXPECT_EQ(BoxMessage(), "");
    });
}

TEST_F(StripTest, ALockedTileExplainsItselfAndHoldsTheMenuUntilClosed) {
    Play([](Driver& game) {
        TapTile(game, Packs::CODEWORDS1);
        EXPECT_EQ(BoxMessage(), TextHandler::GetString("opencodewordscriteriaMess"));
        EXPECT_EQ(Tile(Packs::CODEWORDS1)->colour(), engine::kWhite);
        // The open box must swallow this tap. The same tap works once the box is closed, which
        // shows that the box was what stopped it.
        TapTile(game, Packs::RARURIZ1);
        EXPECT_EQ(packState.puzzleplaying, Packs::NONE);

        game.Press("FrontEndPopupXButton");
        TapTile(game, Packs::RARURIZ1);
        EXPECT_EQ(example.gameStatus, Screen::PLAYING_GAME);
        // With nothing beaten yet, the tile leads straight to the pack's first puzzle and not to
        // the map.
        EXPECT_EQ(playState.validGrids[0], PlayerProgress::FirstSection);
    });
}

TEST_F(StripTest, SettingTheMenuUpUnderAnOpenBoxLeavesItUsable) {
    Play([](Driver& game) {
        TapTile(game, Packs::TOWER1);
        // The new setup has to hide the box and also end its hold on touches; the tap below would
        // be ignored if only the first were done.
        ShowMenu(game);
        EXPECT_EQ(BoxMessage(), "");
        TapTile(game, Packs::RARURIZ1);
        EXPECT_EQ(packState.puzzleplaying, Packs::RARURIZ1);
    });
}

TEST_F(StripTest, TilesAndInfoButtonsAreHitOnEveryScreenClass) {
    // Width over height is 0.75, 0.5625 and about 0.46. The size is set before Play, so each pass
    // plays the game at its own size.
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 960}, {450, 975}}) {
        options.width = width;
        options.height = height;
        Play([](Driver& game) {
            Dismiss(game);
            // The tower pack is locked for a new player, so without this its tile would only raise
            // the explaining box.
            BeatFirstPuzzle(game);
            TapTile(game, Packs::TOWER1);
            EXPECT_EQ(example.gameStatus, Screen::MAP_SELECTION);
            EXPECT_EQ(packState.puzzleplaying, Packs::TOWER1);
            Dismiss(game);
            game.Back();
            game.Step(2);
            ASSERT_EQ(example.gameStatus, Screen::START_MENU);

            Dismiss(game);
            Centre(game, Packs::TOWER1);
            game.Tap(frontEnd.PackInfo[FindPackNum(Packs::TOWER1)]);
            game.Step(3);
            EXPECT_TRUE(HSX::Instance->IsSessionActive);
            // The pack was TOWER1 on the map, so NONE shows that the return cleared it and that
            // the info button's tap did not also choose the tile.
            EXPECT_EQ(packState.puzzleplaying, Packs::NONE);
        });
    }
}

TEST_F(StripTest, BeatenPacksBecomeMedalsInTurnAndBringOnTheNext) {
    Play([](Driver& game) {
        Complete(Packs::DAILYDIAMOND1, 0, 100);
        Complete(Packs::BRITISHCRYPTICS1, 0, 100);
        PlayerProgress::SetFreeNEWDailyDiamondAvailable(0);
        BeatFirstPuzzle(game);
        // Two packs are beaten, yet one is celebrated at a time, and the pack that follows stays
        // hidden until its turn.
        EXPECT_EQ(packState.ShowPackMedalAnimWhichPack, FindPackNum(Packs::DAILYDIAMOND1));
        EXPECT_TRUE(Tile(Packs::DAILYDIAMOND2)->hidden());
        game.Wait(3);
        EXPECT_NEAR(Tile(Packs::DAILYDIAMOND1)->position().x, 0, 0.5f);
        // The celebration is still running here, so a tap on the tile it has brought to the centre
        // must choose nothing.
        game.Tap(Tile(Packs::DAILYDIAMOND1));
        EXPECT_EQ(packState.puzzleplaying, Packs::NONE);

        AwaitCelebrations(game);
        EXPECT_FLOAT_EQ(frontEnd.packmedalspeed, 1.2f);
        EXPECT_EQ(frontEnd.beatencount, 2);
        EXPECT_EQ(Tile(Packs::DAILYDIAMOND1)->textureIndex(), FrontEnd::kMedalFace);
        const int next = FindPackNum(Packs::DAILYDIAMOND2);
        EXPECT_EQ(frontEnd.PackName[next]->colour().a, 1);
        EXPECT_TRUE(frontEnd.PackAlert[next]->hidden()) << "no free diamond is waiting";
        TapTile(game, Packs::DAILYDIAMOND2);
        EXPECT_EQ(packState.puzzleplaying, Packs::DAILYDIAMOND2);
    });
    // A second Play starts from the progress already made: both packs still count as beaten, but
    // neither is celebrated again.
    Play([](Driver&) {
        EXPECT_FALSE(frontEnd.ShowPackMedalAnim);
        EXPECT_EQ(frontEnd.beatencount, 2);
    });
}

TEST_F(StripTest, ACelebrationThatEndsBehindTheMapShowsNoTiles) {
    Play([](Driver& game) {
        Complete(Packs::DAILYDIAMOND1, 0, 100);
        BeatFirstPuzzle(game);
        // Leaves the menu while the celebration is still running. Its end must not bring the tiles
        // back over the map.
        FrontEnd::Launch(Packs::TOWER1);
        AwaitCelebrations(game);
        for (const NuiMultiPicture* tile : frontEnd.PackButtons) EXPECT_TRUE(tile->hidden()) << tile->id();
    });
}

// A family's help article goes by the name on its tile. The giant crossword's tile bears the game's own name.
TEST_F(StripTest, EachFamilysHelpArticleIsTitledWithItsTileName) {
    Play([](Driver&) {
        const platform::HelpBook book = platform::HelpBook::Load("help");
        for (const FrontEnd::FamilyEntry& family : FrontEnd::kFamilyTable) {
            if (family.article.empty() || family.faceWord == "Brimvast") continue;
            const platform::HelpBook::Article* article = book.FindArticle(family.article);
            // Ends the lambda when the article is missing, since the next check reads through the
            // pointer.
            ASSERT_NE(article, nullptr) << family.faceWord;
            EXPECT_THAT(article->title, testing::HasSubstr(std::string(family.faceWord)));
        }
    });
}

}  // namespace
