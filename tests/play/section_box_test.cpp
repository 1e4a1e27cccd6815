#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "play/play_moves.h"

namespace {

using namespace PlayerProgress;
using Popup::popupid;

void GoToMap(Driver& game, Packs pack) {
    Dismiss(game);
    CompletePuzzle(FirstSection, Packs::RARURIZ1);
    FrontEnd::Launch(pack);
    SettleOnMap(game);
}

int FirstLocked() {
    int section = 0;
    while (!IsThisPuzzleLocked(section) || section == grid.highlightaffordablepuzzle) ++section;
    return section;
}

TEST_F(GameTest, TheBoxSaysFreeOnlyForTheFreeDiamond) {
    Play([](Driver& game) {
        CompletePuzzle(55, Packs::DAILYDIAMOND1);
        GoToMap(game, Packs::DAILYDIAMOND1);
        ASSERT_EQ(FreeNEWDailyDiamondAvailable, 1);
        OpenBoxByTap(game, FirstLocked());
        EXPECT_EQ(titles.titleboxCost->text(), "Cost: Free!");

        costpertimedchallenge = 1;
        OpenBoxByTap(game, 55);
        EXPECT_EQ(titles.titleboxCost->text(), "Cost: 1 token");
    });
}

TEST_F(GameTest, ARefusedSectionGetsNoEasyStart) {
    Play([](Driver& game) {
        GoToMap(game, Packs::DAILYDIAMOND1);
        EasyFTUE = true;
        SetFreeNEWDailyDiamondAvailable(0);
        SetTokens(0);
        const int section = FirstLocked();
        OpenBoxByTap(game, section);
        game.Tap(titles.titleboxtickButton);
        AwaitPopup(game, popupid::NOT_ENOUGH_TOKENS);
        EXPECT_EQ(usedquickstart, 0);

        Dismiss(game);
        SetTokens(50);
        OpenBoxByTap(game, section);
        game.Tap(titles.titleboxtickButton);
        EXPECT_EQ(Tokens, 50 - TextDataCreator::getTokenCost(section));
        EXPECT_EQ(usedquickstart, 1);
    });
}

TEST_F(GameTest, APrizeSectionCanBeBoughtWithCoins) {
    Play([](Driver& game) {
        SetCoins(6000);
        GoToMap(game, Packs::RARURIZ1);
        Grid::ChoosePrizePuzzle();
        const int prize = grid.prizepuzzle;
        OpenBoxByTap(game, prize);
        EXPECT_TRUE(titles.titleboxtickButton->hidden());
        const int coins = Coins;
        game.Tap(titles.titleboxbuyforcoinsButton);
        EXPECT_EQ(coins - Coins, 60 * TextDataCreator::getTokenCost(prize));
        EXPECT_FALSE(IsThisPuzzleLocked(prize));
    });
}

TEST_F(GameTest, DailyPuzzlesTakeTurnsAsTheSuggestion) {
    Play([](Driver& game) {
        GoToMap(game, Packs::CODEWORDS1);
        SetFreeNEWDailyDiamondAvailable(0);
        ForceDiaryDailyStatus(engine::Now(), 3);
        engine::SimulateWallClock(engine::Now().AddHours(1));
        const auto next = [] {
            playState.NextPuzzleAction = Packs::NONE;
            Grid::getBestOfDailyDiamondorFOTDorDTCorMissingLetters();
            return playState.NextPuzzleAction;
        };
        for (Packs expected : {Packs::FOTD, Packs::MISSINGLETTERS, Packs::DTC, Packs::FOTD})
            EXPECT_EQ(next(), expected);

        FOTDPuzzleStatus = MissingLettersPuzzleStatus = StatusComplete;
        engine::SimulateWallClock({2060, 1, 1});
        EXPECT_EQ(next(), Packs::NONE) << "that day has no themed crossword";
    });
}

TEST_F(GameTest, TheRatePromptWaitsForThreeSectionsAndThenRests) {
    Play([](Driver& game) {
        GoToMap(game, Packs::CODEWORDS1);
        ratethisapptimer = 0;
        const auto prompts = [] {
            Grid::DealWithRateThisApp();
            return grid.rateThisAppFlag;
        };
        CompletePuzzle(0, Packs::CODEWORDS1);
        EXPECT_FALSE(prompts());
        CompletePuzzle(1, Packs::CODEWORDS1);
        EXPECT_TRUE(prompts());
        AwaitPopup(game, popupid::RATE_THIS_APP);
        EXPECT_FALSE(prompts());
    });
}

}  // namespace
