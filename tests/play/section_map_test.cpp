/*
 * Plays through the life of a section on the map: opening, buying, replaying, sponsoring with a
 * video, and moving between the map and puzzle views. Some tests tap as a player would, while
 * others call Grid directly to reach an exact price or frame time. Progress made in one Play is
 * still there in the next Play of the same test, which two tests use to check what a new launch
 * finds. ShowMapOf brings the tests that begin on a map there.
 */
#include "ads/ads.h"
#include "data/packs.h"
#include "data/text_data_creator.h"
#include "engine/files.h"
#include "game/example.h"
#include "harness/file_text.h"
#include "play/play_moves.h"
#include "progress/adverts.h"
#include "progress/completion.h"
#include "progress/currency.h"
#include "progress/hints.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/words.h"

namespace {

using namespace PlayerProgress;
using Popup::popupid;
using TextDataCreator::getTokenCost;

// Solving the first section opens the one after it, so two further on is the nearest that still
// has to be bought.
constexpr int kNearLockedSection = FirstSection + 2;

void ShowMapOf(Driver& game, Packs pack) {
    CompletePuzzle(FirstSection, Packs::RARURIZ1);
    Dismiss(game);
    FrontEnd::Launch(pack);
    SettleOnMap(game);
}

// Needs a player without progress, for whom the pack's button leads straight into the first
// section and not to the map. A failed ASSERT ends just this helper, and the test that called it
// goes on.
void PlayFirstSection(Driver& game) {
    game.Wait(2);
    Dismiss(game);
    game.Tap(frontEnd.PackButtons[FindPackNum(Packs::RARURIZ1)]);
    game.Wait(1);
    ASSERT_EQ(example.gameStatus, Screen::PLAYING_GAME);
    ASSERT_EQ(playState.validGrids[0], FirstSection);

    // Coins and tokens are added together, so a reward in either shows as a rise. Starting from
    // 100, with 2 coins a word, the total must end above 120: the section pays something beyond
    // ten words' coins.
    const int worth = Coins + Tokens;
    Solve(game);
    const int wordCoins = RewardForFindingWord * 10;
    SettleOnMap(game);
    EXPECT_EQ(grid.viewMode, Grid::kMapView);
    EXPECT_GT(Coins + Tokens, worth + wordCoins);
}

TEST_F(GameTest, ANewPlayerSolvesASectionOpensAnotherAndFindsItAllAgain) {
    // The balances pass from the first launch to the second through a file in the test's folder.
    const std::string record = folder.path() + "/balances";
    const auto balances = [] { return std::to_string(Coins) + " " + std::to_string(NumberOfWordsFound); };
    Play([&](Driver& game) {
        PlayFirstSection(game);
        EXPECT_FALSE(IsThisPuzzleLocked(FirstSection + 1));

        OpenBoxByTap(game, kNearLockedSection);
        // Read after the box is open and before the tick, so that the difference is the section's
        // price alone.
        const int tokens = Tokens;
        game.Tap(titles.titleboxtickButton);
        Dismiss(game);
        EXPECT_EQ(Tokens, tokens - getTokenCost(kNearLockedSection));
        EXPECT_EQ(grid.viewMode, Grid::kPuzzleView);

        const int seconds = PuzzleTime;
        game.Wait(3);
        EXPECT_GT(PuzzleTime, seconds) << "the play clock runs in a section that has just been opened";

        EXPECT_EQ(BuyHint(game, info.BinLettersButton), getcostperbin());
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), getcostperreveal());
        // Written after the last purchase, since the next launch has to find exactly these
        // numbers.
        engine::ReplaceFile(record, balances());
    });
    Play([&](Driver& game) {
        EXPECT_EQ(balances(), FileText(record));
        EXPECT_EQ(StatusOf(Packs::RARURIZ1, FirstSection), StatusComplete);
        EXPECT_FALSE(IsPuzzleLockedIn(Packs::RARURIZ1, kNearLockedSection));
        OpenQuietly(game, Packs::RARURIZ1, kNearLockedSection);
        // The letter revealed before the first launch ended must still be solved when the section
        // is opened again.
        EXPECT_TRUE(Grid::IsSquareSolved(grid.starthighlightedLetter));
    });
}

TEST_F(GameTest, ASectionIsReplayedWithoutLosingItsCompletion) {
    Play([](Driver& game) {
        ShowMapOf(game, Packs::RARURIZ1);
        OpenBoxByTap(game, FirstSection);
        const int tokens = Tokens;
        game.Tap(titles.titleboxtickButton);
        game.Step(5);
        // The section is already open, so the tick charges the replay price and not the section's
        // own.
        EXPECT_EQ(Tokens, tokens - costpertimedchallenge);
        ASSERT_EQ(playState.TTStatus, ReplayStatus::Playing);
        // The replay starts with a word selected, and its length must agree with the squares
        // marked for it. std::ssize gives a signed count to compare with the int.
        EXPECT_EQ(grid.answerlength, std::ssize(Grid::SelectedSquares()));

        Solve(game);
        AwaitPopup(game, popupid::PUZZLE_REPLAY_SECTION_WON);
        SettleOnMap(game);
        EXPECT_EQ(playState.TTStatus, ReplayStatus::Off);
        EXPECT_EQ(GetStatusOfThisPuzzle(FirstSection), StatusComplete);
    });
}

TEST_F(GameTest, ALockedSectionTakesExactlyItsPriceOrNothing) {
    Play([](Driver& game) {
        ShowMapOf(game, Packs::RARURIZ1);
        int section = 0;
        for (const bool withTokens : {true, false}) {
            // A reference to the live balance and not a copy, so the checks below see what
            // SetPuzzleMode takes.
            const int& purse = withTokens ? Tokens : Coins;
            const auto fill = withTokens ? SetTokens : SetCoins;
            // Moves on to a fresh locked section each time, 1 for tokens and 2 for coins. A
            // section of 4 tokens would cost 4 and then 240 coins.
            const int price = getTokenCost(++section) * (withTokens ? 1 : 60);
            Grid::MoveToSection(section);
            grid.payingwithtokens = withTokens;

            // One short of the price: the refusal must take nothing and leave the lock on.
            fill(price - 1);
            EXPECT_FALSE(Grid::SetPuzzleMode());
            EXPECT_EQ(popup.popupID, withTokens ? popupid::NOT_ENOUGH_TOKENS : popupid::NOT_ENOUGH_COINS);
            EXPECT_EQ(purse, price - 1);
            EXPECT_TRUE(IsThisPuzzleLocked(section));
            Dismiss(game);

            fill(price);
            // The section is selected again after the refusal, but payingwithtokens is not set
            // again, so the choice of purse has to outlast the popup.
            Grid::MoveToSection(section);
            EXPECT_TRUE(Grid::SetPuzzleMode());
            EXPECT_EQ(purse, 0);
            EXPECT_FALSE(IsThisPuzzleLocked(section));
        }
    });
}

TEST_F(GameTest, TheCheapestSectionIsPointedOutAndSponsoredThreeTimesADay) {
    Play([](Driver& game) {
        ShowMapOf(game, Packs::BRITISHCRYPTICS1);
        // The sponsored offer is tested with a video ready, so that the session's count is what
        // decides between the two calls below.
        game.WaitUntil([] { return Ads::instance->IsAVideoAdAvailable(); }, "a video");
        // Finishes the sections that are already open, which leaves the locked ones to be
        // suggested.
        for (int section = 0; section < 100; ++section) {
            if (!IsThisPuzzleLocked(section)) CompletePuzzle(section, Packs::BRITISHCRYPTICS1);
        }
        SetTokens(0);
        // At 3 the day's offers are used up. At 2 one is left, and using it below brings the count
        // back to 3.
        numpuzzlesforadthissession = 3;
        Grid::FindAffordablePuzzle();
        EXPECT_FALSE(grid.flashvideopuzzle);
        numpuzzlesforadthissession = 2;
        Grid::FindAffordablePuzzle();
        ASSERT_TRUE(grid.flashvideopuzzle);

        const int cheapest = grid.highlightaffordablepuzzle;
        for (int section = 0; section < 100; ++section) {
            if (IsThisPuzzleLocked(section)) {
                // The comparison adds 1 for later sections, so equal prices go to the highest
                // number. If section 40 is suggested at 5 tokens, section 30 may also cost 5, but
                // section 50 must cost at least 6.
                EXPECT_GE(getTokenCost(section), getTokenCost(cheapest) + (section > cheapest));
            }
        }
        OpenBoxByTap(game, cheapest);
        game.Tap(titles.titleboxtickButton);
        Dismiss(game);
        // The purse was emptied above, so the video has paid for this section.
        EXPECT_FALSE(IsThisPuzzleLocked(cheapest));
        EXPECT_EQ(numpuzzlesforadthissession, 3);
        EXPECT_FALSE(grid.holdstreakandmedalforad);
    });
}

TEST_F(GameTest, TheIconUnderThePointerIsPickedOnEveryMap) {
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 960}, {450, 975}}) {
        options.width = width;
        options.height = height;
        Play([](Driver& game) {
            for (const Packs pack : {Packs::RARURIZ1, Packs::DAILYDIAMOND1, Packs::TOWER1}) {
                ShowMapOf(game, pack);
                // Read after the map is shown, because the shape belongs to the pack that is
                // active.
                const Grid::Geometry& shape = Grid::ActiveGeometry();
                // On a tower, row 4 and column 4; elsewhere the last section of all. The third
                // section tried below is row 1, column 4, which is 23 on a map of 19 columns.
                const int last = AnyTower() ? 4 * shape.mapColumns + 4 : shape.sections - 1;
                for (const int section : {AnyTower() ? 4 : 0, last, shape.mapColumns + 4}) {
                    game.Wait(Grid::kZoomHoldSeconds + 1);
                    // OpenBoxByTap throws when the tap picks another section. Here that is
                    // recorded with its pack and section, and the rest are still tried.
                    EXPECT_NO_THROW(OpenBoxByTap(game, section)) << ToInt(pack) << ": " << section;
                    SettleOnMap(game);
                }
                game.Back();
            }
        });
    }
}

TEST_F(GameTest, TheZoomedMapPansWithoutPickingAndThenZoomsOut) {
    Play([](Driver& game) {
        ShowMapOf(game, Packs::RARURIZ1);
        OpenBoxByTap(game, kNearLockedSection);
        // Closes the box while the zoom is still held, which leaves a zoomed map to drag.
        SettleOnMap(game);
        ASSERT_EQ(grid.mapzoomMode, 1);

        const VkSprite* icon = frontEnd.puzzleMapIconSprites[kNearLockedSection];
        const Vec2 from = Driver::PixelOf(icon);
        game.Drag(from, from + Vec2(-150, 100), 0.3f);
        game.Wait(0.3f);
        // A squared distance under 4 is less than 2 pixels: the icon has followed the pointer.
        EXPECT_LT(Nui::SquaredDistance(Driver::PixelOf(icon), from + Vec2(-150, 100)), 4);
        EXPECT_TRUE(titles.titleboxContainer->hidden());

        OpenBoxByTap(game, kNearLockedSection + 1);
        SettleOnMap(game);
        // The hold starts again with the second tap. SettleOnMap has already waited half a second
        // since the box closed, so this reaches past its end.
        game.Wait(Grid::kZoomHoldSeconds);
        EXPECT_EQ(grid.mapzoomMode, 0);
        EXPECT_EQ(grid.mapzoomModeXoffset, 0);
    });
}

TEST_F(GameTest, AStepThatLandsExactlyOnTheOtherViewStillArrives) {
    Play([](Driver& game) {
        ShowMapOf(game, Packs::RARURIZ1);
        Grid::MoveToSection(FirstSection);
        grid.lookatanswers = true;
        for (const bool toMap : {false, true}) {
            // Goes to the puzzle first and then back to the map. SetPuzzleMode answers a bool, and
            // the cast to void lets both arms of the conditional agree.
            toMap ? Grid::SetMapMode() : void(Grid::SetPuzzleMode());
            game.Step(2, 0.01f);
            // One view must be on and the other off after the two short steps, in both directions.
            EXPECT_EQ(frontEnd.puzzleMapIconSprites[0]->active(), toMap);
            EXPECT_EQ(grid.gridContainer->hidden(), toMap);
        }
    });
}

}  // namespace

// The section is completed in a launch of its own, so the second launch finds it in the saved
// progress and wins nothing itself.
TEST_F(GameTest, GoingBackToTheMapAwardsNoMedalThatWasNotWon) {
    Play([](Driver& game) {
        CompletePuzzle(FirstSection, Packs::RARURIZ1);
        game.Step();
    });
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, FirstSection + 1);
        Grid::SetMapMode();
        // Looks after each frame, since a medal could come up and go again between two checks
        // further apart.
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            ASSERT_FALSE(popup.doingPopup && popup.popupID == popupid::SHOW_MEDAL_AWARD) << frame;
        }
    });
}
