/*
 * Follows a reward from the result page through the chest to the balance, and checks that it is
 * paid once, in the right currency and in the amount shown. Most of the tests use OpenReward to
 * fix the prize and the starting balance, so the expected totals can be written as sums. Adverts
 * matter here because they can add a bonus or unlock the roulette, so some tests turn them off
 * before the game is launched.
 */
#include <algorithm>

#include "data/pack_state.h"
#include "data/packs.h"
#include "data/text_data_creator.h"
#include "game/example.h"
#include "game/main.h"
#include "play/grid.h"
#include "popups/popup_test.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/puzzle_status.h"

namespace popup_test {
namespace {

namespace progress = PlayerProgress;

class RewardPage : public GameTest {
protected:
    // Makes each request for an advert come back empty. The tests call it before Play, so the
    // setting is in place at launch.
    void UseNoAdverts() { UseSettings(R"({"local": {"adMediation": {"load": "no-fill"}}})"); }
};

// Above the level to which tokens grow back.
constexpr int kTokens = 100;
constexpr int kCoins = 100;

// Gives every section the same prize, so the result doesn't depend on which one is looked up, then
// moves on from the result page to the chest. The back key is tried first because it must not
// close the result and lose the reward.
void OpenReward(Driver& game, popupid result, int value) {
    std::ranges::fill(TextDataCreator::comp().RarurizsectionRewards, value);
    progress::LastThemedPuzzleCompleted = kFirstSection;
    progress::SetCoins(kCoins);
    progress::SetTokens(kTokens);
    Open(game, result);
    game.Back();
    EXPECT_EQ(Showing(), result);
    Press(game, 0);
}

// Small values pay tokens, five for each: 9 gives 45 and 2 gives 10. A value of 10 is already paid
// as 10 coins.
TEST_F(RewardPage, TheChestPaysOnceInItsCurrencyAndLeadsToTheMap) {
    struct Case {
        popupid result;
        int value, coins, tokens;
    };
    UseNoAdverts();
    Play([](Driver& game) {
        for (const Case& prize :
             {Case{THEMED_SECTION_BEATEN, 9, 0, 45}, Case{THEMED_SECTION_BEATEN, 10, 10, 0},
              Case{THEMED_SECTION_BEATEN_SMALL_PANEL, 2, 0, 10}}) {
            StartPuzzle(game);
            OpenReward(game, prize.result, prize.value);
            game.Back();
            EXPECT_NE(Showing(), NONE) << "the back key must not skip the payment";
            game.Wait(6);
            // One of the two amounts is 0 in each case, so the sum is the number on the chest.
            EXPECT_EQ(popup.TreasureBoxBubbleText1->text(), std::to_string(prize.coins + prize.tokens));
            EXPECT_FALSE(popup.rewardwatchadvertButton->touchable());
            Press(game, 0);
            EXPECT_EQ(progress::Coins, kCoins + prize.coins);
            EXPECT_EQ(progress::Tokens, kTokens + prize.tokens);
            game.WaitUntil([] { return grid.viewModeAim == 1; }, "the map");
        }
    });
}

TEST_F(RewardPage, AVideoAddsItsBonusToTheChest) {
    Play([](Driver& game) {
        StartPuzzle(game);
        OpenReward(game, THEMED_SECTION_BEATEN, 75);
        TapWhenShown(game, popup.rewardwatchadvertButton);
        // The chest itself is paid at the tap, while the bonus comes only after the advert is
        // closed.
        EXPECT_EQ(progress::Coins, kCoins + 75);
        Dismiss(game);
        EXPECT_GT(progress::NumFreeCoinsAwardedForWatchingAd, 0);
        EXPECT_EQ(progress::Coins, kCoins + 75 + progress::NumFreeCoinsAwardedForWatchingAd);
    });
}

TEST_F(RewardPage, AVideoThatDoesNotStartLeavesNoIntentBehind) {
    UseNoAdverts();
    Play([](Driver& game) {
        StartPuzzle(game);
        OpenReward(game, THEMED_SECTION_BEATEN, 20);
        game.Wait(3);
        // Called directly, because without an advert the button takes no touches.
        Popup2::WatchARewardScreenRewardedAd();
        EXPECT_FALSE(advertIntent.rewardscreenrewardedad);
        Popup2::HintForRewardedAd();
        EXPECT_FALSE(advertIntent.hintforad || advertIntent.rewardscreenrewardedad);
    });
}

// A prize of 76 gives 76 / 5 = 15 with the fraction dropped, so the multipliers 1, 2 and 5 pay 15,
// 30 and 75.
TEST_F(RewardPage, TheRoulettePaysAFifthTimesItsMultiplierOnce) {
    Play([](Driver& game) {
        for (const int multiplier : {1, 2, 5}) {
            StartPuzzle(game);
            OpenReward(game, THEMED_SECTION_BEATEN_SMALL_PANEL, 76);
            ASSERT_TRUE(popup.doingroulette);
            // Waiting for another sector first means the tap falls just as the wanted one begins,
            // not as it is about to end.
            game.WaitUntil([&] { return popup.roulettemultiplier != multiplier; }, "another sector");
            game.WaitUntil([&] { return popup.roulettemultiplier == multiplier; }, "the sector");
            game.Tap(popup.roulettebutton);
            game.Wait(2.5f);
            // A second tap on the stopped roulette must not pay again.
            game.Tap(popup.roulettebutton);
            Press(game, 0);
            EXPECT_EQ(progress::Coins, kCoins + 15 * multiplier);
        }
    });
}

TEST_F(RewardPage, PaysWhatItShowsWhenATokenArrivesMeanwhile) {
    Play([](Driver& game) {
        StartPuzzle(game, Packs::DTC);
        Open(game, THEMED_SECTION_BEATEN);
        progress::SetTokens(9);
        const int coins = progress::Coins;
        Press(game, 0);
        progress::GiveTokens(1);
        Press(game, 0);
        // 9 tokens, 1 that arrives while the reward is up and 5 from the reward itself. The late
        // token must not change the prize or turn it into coins.
        EXPECT_EQ(progress::Tokens, 15);
        EXPECT_EQ(progress::Coins, coins);
        EXPECT_EQ(example.gameStatus, Screen::START_MENU);
    });
}

TEST_F(RewardPage, AQuestRewardIsTheSameInTheJigsaw) {
    Play([](Driver& game) {
        StartPuzzle(game);
        packState.puzzleplaying = Packs::JIGSAW;
        // The group picks the entry of questRewards set on the next line, so the two indexes must
        // agree.
        popup.questGroup = 1;
        TextDataCreator::comp().questRewards[1] = 123;
        const int coins = progress::Coins;
        Open(game, SHOW_QUEST_REWARD);
        Press(game, 0);
        EXPECT_EQ(progress::Coins, coins + 123);
        EXPECT_FALSE(popup.backToMapModeFlag);
    });
}

}  // namespace
}  // namespace popup_test
