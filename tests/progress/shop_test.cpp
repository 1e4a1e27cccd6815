// Coins, the catalogue, sales, gifts and prizes.
#include "data/data.h"
#include "data/event_state.h"
#include "engine/date_time.h"
#include "engine/files.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/event_progress.h"
#include "progress/exchange.h"
#include "progress/hints.h"
#include "progress/offers.h"
#include "progress/progress_test.h"
#include "progress/remote_config.h"
#include "progress/saving.h"

namespace {

// Adds a builder for catalogue rows to the new player, who starts with 100 coins and 5 tokens.
class Shop : public ProgressTest {
protected:
    // One tab-separated catalogue row. The 20 is a bonus percentage that the coin getter adds, so
    // an amount of 100 is sold as 120; the last two fields are the names for index 0 and 1.
    static std::string Row(std::string_view kind, std::string_view tier, std::string_view amount) {
        return fmt::format("#\t{}\t{}\tGBP\titem\t{}\t20\tfirstMess\tsecondMess\n", kind, tier, amount);
    }

    // The same catalogue that DealWithRemoteConfig fills, so a test sees what that call loaded.
    Exchange& shop = *Exchange::m_component;
};

TEST_F(Shop, ASpendShowsAtOnceAndARewardCountsUp) {
    SpendCoins(30);
    EXPECT_THAT((std::array{Coins, coinsshowing, TotalCoinsSpent}), ElementsAre(70, 70, 30));
    // The balance goes 70, 80, 85. The shown amount ends at 80, the balance just before the last
    // reward, so a new reward first brings the display up to date and then counts from there.
    IncreaseCoins(10);
    GiveGiftCoins(5);
    EXPECT_THAT((std::array{Coins, coinsshowing, lastCoinsReward, TotalCoinsWon}),
                ElementsAre(85, 80, 5, 15));
    // Three changes of the balance, but one quest event.
    EXPECT_THAT(heard.Take(), ElementsAre("quest 19"));
    EXPECT_EQ(NeedtoSave, SAVE_CURRENCY);
}

TEST_F(Shop, NoAdditionWrapsABalanceOrATotal) {
    constexpr int most = std::numeric_limits<int>::max();
    struct Addition {
        const char* name;
        void (*add)(int);
        int* balance;
        int* total;
    };
    // Each row pairs a function with the balance and the running total it must keep within the
    // limit.
    const Addition additions[] = {
        {"reward", IncreaseCoins, &Coins, &TotalCoinsWon},
        {"gift", GiveGiftCoins, &Coins, &TotalCoinsWon},
        {"tokens", GiveTokens, &Tokens, &RewardedTokens},
    };
    for (const Addition& addition : additions) {
        SCOPED_TRACE(addition.name);
        *addition.balance = 1217;
        *addition.total = CurrencyLimit - 1;
        // 1217 plus the largest int would overflow, and the second call starts from a balance
        // already at the limit. The total starts one below it, so even a small step would reach
        // it.
        addition.add(most);
        addition.add(most);
        EXPECT_EQ(*addition.balance, CurrencyLimit);
        EXPECT_EQ(*addition.total, CurrencyLimit);
    }
    // The lower end is held in the same way, while the ordinary sum below it is left exact.
    EXPECT_EQ(AddCurrency(-CurrencyLimit, -most), -CurrencyLimit);
    EXPECT_EQ(AddCurrency(1217, -17), 1200);
}

TEST_F(Shop, AnAdditionNeverMovesABalanceTheWrongWay) {
    constexpr int most = std::numeric_limits<int>::max();
    // The limit stops an addition but does not pull back a balance that is already past it:
    // 1,500,000,000 plus 1 stays as it is, and minus 1 gives 1,499,999,999. The negative rows
    // mirror this.
    const int cases[][3] = {
        // balance, amount, result
        {1'500'000'000, 1, 1'500'000'000},   {most, most, most},
        {1'500'000'000, -1, 1'499'999'999},  {CurrencyLimit - 1, 5, CurrencyLimit},
        {5, -most, -CurrencyLimit},          {-1'500'000'000, -1, -1'500'000'000},
        {-1'500'000'000, 1, -1'499'999'999},
    };
    for (const auto& [balance, amount, result] : cases)
        EXPECT_EQ(AddCurrency(balance, amount), result) << balance << " + " << amount;

    // Balances beyond the limit must survive both a further gift and a round trip through the
    // store, so neither adding nor loading may clamp them.
    Coins = 1'500'000'000;
    Tokens = most;
    GiveGiftCoins(1);
    IncreaseCoins(1);
    GiveTokens(1);
    SaveAndReload();
    EXPECT_THAT((std::array{Coins, Tokens}), ElementsAre(1'500'000'000, most))
        << "what the save holds is kept";
}

TEST_F(Shop, PacksAreNumberedWithinTheirKind) {
    // The two coin rows are the first and the last, yet they are numbers 0 and 1, because the
    // other kinds between them do not count.
    shop.Parse("heading\n" + Row("Buy_Coins", "TIER2", "many") + Row("Buy_Tokens", "TIER12", "3") +
               Row("Other", "TIER1", "1") + Row("Buy_Coins", "T", "100"));
    EXPECT_EQ(TakeErrors().size(), 1u) << "the amount that is no number";
    EXPECT_THAT((std::array{shop.numItems, shop.numCoinItems, shop.numTokenItems, shop.numSpecialItems}),
                ElementsAre(4, 2, 1, 0));
    // The row with the unreadable amount keeps its place with an amount of 0, so the numbers after
    // it do not shift.
    EXPECT_EQ(shop.GetBaseAmountForCoinsPackNumber(0), 0);
    EXPECT_EQ(shop.GetCoinsForItemNumber(1), 120);
    EXPECT_EQ(shop.GetIntegerPriceTierForTokensPackNumber(0), 12);
    // A tier without digits reads as 1.
    EXPECT_EQ(shop.GetIntegerPriceTierForCoinsPackNumber(1), 1);
    EXPECT_EQ(shop.GetPriceTierForSpecialsPackNumber(0), "TIER1");
    EXPECT_EQ(shop.GetItemNameForTokenNumber(0, 1), "secondMess");
    EXPECT_EQ(shop.GetItemNameForTokenNumber(0, 2), "");
}

TEST_F(Shop, ShortAndSurplusRowsAreSkipped) {
    std::string text = "#\tBuy_Tokens\tTIER1\n";
    // The short row above and the last of these 21 rows give one error each; a kind holds 20
    // packs.
    for (int row = 0; row < 21; ++row) text += Row("Buy_Coins", "TIER1", "5");
    shop.Parse(text);
    EXPECT_EQ(shop.numCoinItems, 20);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Shop, ASaleRunsThroughItsLastDayUnlessAnOfferIsOn) {
    shop.Parse(Row("Buy_Coins", "TIER1", "100"));
    Configure("SaleOn\t1\nSaleStartDate\t20270102\nSaleEndDate\t20270131\nCoinsExtra\t33");
    // Days are counted from 1 January, so 1 and 30 are the first and last day of the sale and 0
    // and 31 lie just outside. In the sale 120 coins gain 33 percent, 159.6, which is cut to 159.
    for (const auto& [day, coins] : {std::pair{0, 120}, {1, 159}, {30, 159}, {31, 120}}) {
        engine::SimulateWallClock(engine::DateTime(2027, 1, 1).AddDays(day));
        SetupSaleIfRequired();
        EXPECT_EQ(shop.GetCoinsForItemNumber(0), coins) << day;
        EXPECT_FALSE(TokensOnSale);
    }
    // A day inside the sale, so it is the stored offer that keeps the sale off. The offer's own 50
    // percent applies instead of the configured 33: 120 becomes 180.
    SetClock(2027, 1, 15);
    StoreSetting(CoinsOnSpecialOffer, 1);
    CoinsExtraPercentage = 50;
    SaveAndReload();
    EXPECT_FALSE(CoinsOnSale);
    EXPECT_EQ(shop.GetCoinsForItemNumber(0), 180);
}

TEST_F(Shop, ABonusOnAPackStopsAtTheCurrencyLimit) {
    shop.Parse(Row("Buy_Coins", "TIER1", "100") + Row("Buy_Coins", "TIER1", "1000000000"));
    CoinsOnSale = true;
    CoinsExtraPercentage = 900;
    // 100 with the row's 20 percent is 120, and 900 percent extra makes it ten times that.
    EXPECT_EQ(shop.GetCoinsForItemNumber(0), 1200);
    EXPECT_EQ(shop.GetCoinsForItemNumber(1), CurrencyLimit);
    // Even a small pack must not overflow on the way to the limit when the percentage is this
    // large.
    CoinsExtraPercentage = std::numeric_limits<int>::max();
    EXPECT_EQ(shop.GetCoinsForItemNumber(0), CurrencyLimit);
}

TEST_F(Shop, RemoteValuesOverrideTheConfigurationWithinItsRangesAndChooseTheCatalogue) {
    const engine::TempFolder files;
    // The base amounts 1 and 2 show which of the two files was loaded.
    engine::ReplaceFile(files.path() + "/ZEVK_Exchange.txt", Row("Buy_Coins", "TIER1", "1"));
    engine::ReplaceFile(files.path() + "/ZEVK_Exchange_B.txt", Row("Buy_Coins", "TIER1", "2"));
    Data::dataAsset().android = DataListAsset::FromFolder("words", files.path());
    Configure("InitialCoins\t40\nInitialTokens\t7");

    DealWithRemoteConfig();
    EXPECT_THAT((std::array{InitialCoins, InitialTokens, shop.GetItemBaseAmount(0)}), ElementsAre(40, 7, 1));
    // Just the coins are given remotely, so the tokens keep their configured 7, and UltraStore
    // switches to the second file.
    heard.remote = {{"InitialCoins", 100}, {"UltraStore", 1}};
    DealWithRemoteConfig();
    EXPECT_THAT((std::array{InitialCoins, InitialTokens, shop.GetItemBaseAmount(0)}), ElementsAre(100, 7, 2));

    // A value that is no whole number within the range keeps the configured balance, as an error; the low
    // 32 bits of a larger one count for nothing.
    struct Case {
        const char* remote;
        int coins;
        int tokens;
    };
    // 1000000000 is the limit itself and still accepted; one more is refused. 4294967291 and
    // 4294967301 are 5 below and 5 above 2 to the 32nd, so their low 32 bits would read as -5 and
    // 5.
    const Case cases[] = {
        {"20000", 20'000, 20'000},
        {"1000000000", CurrencyLimit, CurrencyLimit},
        {"2147483648", 40, 7},
        {"-1", 40, 7},
        {"1000000001", 40, 7},
        {"4294967291", 40, 7},
        {"4294967296", 40, 7},
        {"4294967301", 40, 7},
        {"abc", 40, 7},
        {"", 40, 7},
        {"0x10", 40, 7},
        {"true", 40, 7},
        {"null", 40, 7},
    };
    for (const auto& [remote, coins, tokens] : cases) {
        SCOPED_TRACE(remote);
        // The numbers are cleared so that the texts alone decide. A refused value gives 40 and 7
        // even after an accepted one, so each call begins again from the configuration.
        heard.remote.clear();
        heard.remoteTexts = {{"InitialCoins", remote}, {"InitialTokens", remote}};
        DealWithRemoteConfig();
        EXPECT_THAT((std::array{InitialCoins, InitialTokens}), ElementsAre(coins, tokens));
        // 40 coins marks a refused value, which is reported once for each of the two keys.
        EXPECT_EQ(TakeErrors().size(), coins == 40 ? 2u : 0u);
    }
}

TEST_F(Shop, AGiftIsAcceptedOnce) {
    // False means the id is new, and the check itself records it, so asking is not free of effect.
    for (int gift = 0; gift < 11; ++gift) EXPECT_FALSE(CheckGiftID(std::to_string(gift)));
    EXPECT_TRUE(CheckGiftID("0"));
    EXPECT_EQ(giftids[0], "10") << "a full register reuses its first slot";
}

TEST_F(Shop, WhatIsWonStaysWon) {
    SetHasBeatenQuest(7, QuestBeaten);
    SetAchievementWon(3);
    SetAchievementWon(10);
    SaveProgress();
    // The save has cleared the mark, so a mark seen after these repeats would come from them. A
    // beaten quest ignores the other state and asks for no save.
    SetHasBeatenQuest(7, 12);
    SetAchievementWon(3);
    EXPECT_EQ(NeedtoSave, NOSAVENEEDED);
    EXPECT_EQ(GetNumberOfQuestsBeaten(), 1);
    EXPECT_EQ(getNumberOfAchievements(), 1);
}

TEST_F(Shop, ClimberPrizesRiseEveryTwentyClues) {
    eventState.activeeventspecificdata2 = 239;
    // Rewards lie in pairs from index 20: the amount at the even place, and at the odd place the
    // flag that the ad check below reads.
    for (int tier = 0; tier < 10; ++tier) eventState.rewards[20 + tier * 2] = 100 + tier;
    SetLatestEventNum(1);
    SetCrosswordClimberClueOn(50);
    EXPECT_EQ(CrosswordClimberClueOn, -1) << "the introduction only moves its highlight";
    EXPECT_EQ(GetCrosswordClimberClueOnIntroOrPlay(), 50);

    eventState.CrosswordClimberStatus = CC_PLAYING_GAME;
    // Clues count down. 201 still pays the first prize and 200 the second, while 19 and the
    // out-of-range -3 both pay the last one, 109.
    for (const auto& [clue, reward] : {std::pair{235, 100}, {201, 100}, {200, 101}, {19, 109}, {-3, 109}}) {
        // Reset on each pass, so a true value comes from this call and not from the clue before.
        revealletterisfree = false;
        SetCrosswordClimberClueOn(clue);
        EXPECT_EQ(GetCrosswordClimberRewardAmount(), reward) << clue;
        EXPECT_EQ(revealletterisfree, clue >= 20);
    }

    // The loop left the climber at the last tier, whose flag is index 39. An ad is considered
    // there once that flag is set.
    EXPECT_FALSE(GetCrosswordClimberConsiderInterstitialHere());
    eventState.rewards[20 + 9 * 2 + 1] = 1;
    EXPECT_TRUE(GetCrosswordClimberConsiderInterstitialHere());
    // 179 seconds after the last ad is still too soon; the wait brings it to 181.
    sessionState.timeoflastad = engine::GameTime() - 179;
    EXPECT_FALSE(GetCrosswordClimberConsiderInterstitialHere());
    Wait(2);
    EXPECT_TRUE(GetCrosswordClimberConsiderInterstitialHere());
}

}  // namespace
