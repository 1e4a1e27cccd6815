/*
 * Checks the seeded random generator, the token costs and section rewards read from text tables,
 * the trophy data, and whether a quest can still be done. A price test ships a table under a name,
 * hands it to a pack's setup function, and calls Play so that the lookups answer for that pack.
 * Daily rewards come from a draw kept in packState instead, and the quest checks read the player's
 * progress tables.
 */
#include <set>
#include <tuple>

#include "data/data_test.h"
#include "data/packs.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/puzzle_tables.h"

namespace {

using namespace TextDataCreator;
using Rewards = DataTest;

// Counting(21, 3) gives 21, 22 and 23 with tabs between them. As the values run on, the number
// that a lookup returns tells which column it read.
std::string Counting(int first, int count) {
    std::string numbers = std::to_string(first);
    for (int i = 1; i < count; ++i) numbers += "\t" + std::to_string(first + i);
    return numbers;
}

TEST_F(Rewards, TheGeneratorStartsFromItsFixedSeed) {
    EXPECT_EQ(GetUint(), 1'654'048'880u);
    // The expected numbers hold only for this exact order of seeding and drawing, so an extra draw
    // in between would change them.
    SetSeed(123, 0);
    SetSeed(0, 45);
    EXPECT_EQ(GetIntRandomRange(-1000, 0), -614);
    EXPECT_EQ(GetIntRandomRange(5, 5), 5);
}

TEST_F(Rewards, EachPackHasItsOwnPrices) {
    const std::pair<Packs, void (*)(std::string_view, Packs)> packs[] = {
        {Packs::RARURIZ2, setupRaruriz},
        {Packs::DAILYDIAMOND12, setupNEWDailyDiamondPuzzles},
        {Packs::CODEWORDS10, setupCodewordPuzzles},
        {Packs::WORDSLIDE2, setupWordSlidePuzzles},
        {Packs::QUOTEFALLS11, setupQuotefallPuzzles},
        {Packs::BRITISHCRYPTICS1, [](std::string_view, Packs) { setupCrypticPuzzles(); }},
        {Packs::SEVENWORDS3, setupSevenWordsPuzzles},
        {Packs::CRYPTOGRAMS4, setupCryptogramPuzzles},
    };
    for (const auto& [pack, load] : packs) {
        // Prices start at a different hundred for each pack, so a lookup that answered for the
        // wrong pack would show. Index 19 reads base + 19 in both layouts: it opens the second
        // line when a line holds 19 and closes it when a line holds 10.
        const int base = 100 * ToInt(pack);
        const int perLine = pack == Packs::RARURIZ2 ? 19 : 10;
        // The name stays the same for every pack because setupCrypticPuzzles is given none and
        // must find its table under this one.
        Ship("ZEVK_CrypticPuzzles",
             Records("TOKENCOST", {Counting(base, perLine), Counting(base + perLine, perLine)}) +
                 Records("SECTIONREWARDS", {Counting(base + 50, perLine)}));
        load("ZEVK_CrypticPuzzles", pack);
        Play(pack);
        EXPECT_EQ(getTokenCost(19), base + 19);
        EXPECT_EQ(getSectionReward(3), base + 53);
    }
    // CODEWORDS10 was loaded above but CODEWORDS9 was not, and its cost is 0 rather than a
    // neighbour's price. With no pack in play there are fixed answers instead.
    Play(Packs::CODEWORDS9);
    EXPECT_EQ(getTokenCost(19), 0);
    Play(Packs::NONE);
    EXPECT_EQ(getTokenCost(0), 10);
    EXPECT_EQ(getSectionReward(0), 25);
}

TEST_F(Rewards, APriceOrRewardOutOfRangeIsReportedAndHeldToIt) {
    const std::tuple<const char*, int, int> cases[] = {
        // the line, the cost and the reward that it gives
        {"TOKENCOST\t-1000", 0, 0},
        {"TOKENCOST\t-2147483648", 0, 0},
        {"TOKENCOST\t99999999999", PlayerProgress::CurrencyLimit, 0},
        {"SECTIONREWARDS\t-1000", 0, 0},
        {"SECTIONREWARDS\t1000000001", 0, PlayerProgress::CurrencyLimit},
    };
    for (const auto& [line, cost, reward] : cases) {
        SCOPED_TRACE(line);
        // Each line fills one of the two tables and expects 0 from the other, so no price may
        // remain from the case before.
        Start();
        Ship("prices", std::string(line) + "\n");
        setupCodewordPuzzles("prices", Packs::CODEWORDS2);
        EXPECT_EQ(TakeErrors().size(), 1u);
        Play(Packs::CODEWORDS2);
        EXPECT_EQ(getTokenCost(0), cost);
        EXPECT_EQ(getSectionReward(0), reward);
    }
}

TEST_F(Rewards, OnlyTheFirstGiantPackCarriesTrophiesQuestRewardsAndTowerTables) {
    Ship("first", Records("TROPHYDATA", {"1\tOrchard\t161\tAPPLE", "1\tOrchard\t9\tCRAB^APPLE"}) +
                      Records("QUESTREWARDS", {Counting(100, 20)}) +
                      Records("TOWERCHAPTERS", {Counting(1, 9), Counting(11, 9)}) +
                      Records("TOWERTOKENCOST", {Counting(21, 9)}) +
                      Records("TOWERSECTIONREWARDS", {Counting(31, 9)}));
    Ship("second", "TROPHYDATA\t2\tFarm\t1\tPIG\n");
    setupRaruriz("first", Packs::RARURIZ1);
    setupRaruriz("second", Packs::RARURIZ2);

    EXPECT_EQ(GetTrophyCollectionName(0), "Orchard");
    EXPECT_EQ(getTrophyWordNoSpaces(1), "CRABAPPLE");
    EXPECT_EQ(getQuestReward(19), 119);
    // Chapters do not follow the puzzle numbers: 351 takes the first value of the first row, while
    // 350 takes the last value of the second. Costs count on from 351 too, so 359 is the ninth, 21
    // + 8 = 29.
    EXPECT_EQ(getTowerChapterNumberFromPuzzleNumber(351), 1);
    EXPECT_EQ(getTowerChapterNumberFromPuzzleNumber(350), 19);
    EXPECT_EQ(getTowerChapterNumberFromPuzzleNumber(360), 0);
    Play(Packs::TOWER7);
    EXPECT_EQ(getTokenCost(359), 29);
    EXPECT_EQ(getSectionReward(351), 31);

    // Both packs are loaded by now, so the answer depends on the pack in play. A trophy that is
    // already owned stops matching as well.
    Play(Packs::RARURIZ2);
    EXPECT_EQ(IsWordATrophyWord("APPLE"), -1);
    Play(Packs::RARURIZ1);
    EXPECT_EQ(IsWordATrophyWord("APPLE"), 0);
    PlayerProgress::DoesPlayerOwnTrophies[0] = 1;
    EXPECT_EQ(IsWordATrophyWord("APPLE"), -1);
}

TEST_F(Rewards, ADailyRewardIsDrawnOnceAndOffersATokenOnlyToThoseShortOfThem) {
    Play(Packs::FOTD);
    const auto drawMany = [](int tokens) {
        PlayerProgress::Tokens = tokens;
        std::set<int> seen;
        for (int day = 0; day < 500; ++day) {
            // Zero in both fields stands for no draw yet. Without this reset the reward of the
            // first day would come back on all 500.
            packState.DDcoinsreward = packState.DDtokensreward = 0;
            const int reward = getSectionReward(0);
            EXPECT_EQ(getSectionReward(0), reward);
            seen.insert(reward);
        }
        return seen;
    };
    // Eleven tokens are enough to get coins only, from 20 to 65. At ten, a reward of 1 joins the
    // draw and the coins run from 25 to 95.
    EXPECT_THAT(drawMany(11), testing::ElementsAre(20, 25, 30, 35, 40, 45, 50, 55, 60, 65));
    EXPECT_THAT(drawMany(10),
                testing::ElementsAre(1, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95));

    // A stored 150 is held to 100 here. DTC gives 50 while the player still has the ten tokens
    // left by drawMany, and turns to 1 at nine, one lower than where the other pack begins to
    // offer it.
    packState.DDcoinsreward = 150;
    EXPECT_EQ(getSectionReward(0), 100);
    Play(Packs::DTC);
    EXPECT_EQ(getSectionReward(0), 50);
    PlayerProgress::Tokens = 9;
    EXPECT_EQ(getSectionReward(0), 1);
}

TEST_F(Rewards, TrophyQuestsCountOnlyTheTrophiesThatExist) {
    // With 41 owned, finding 4 more reaches 45, and a fifth does not exist.
    std::fill_n(PlayerProgress::DoesPlayerOwnTrophies.begin(), 41, 1);
    EXPECT_TRUE(checkValidQuest(questType::FINDATROPHY, 4));
    EXPECT_FALSE(checkValidQuest(questType::FINDATROPHY, 5));
    EXPECT_TRUE(checkValidQuest(questType::COMPLETEATROPHYSET, 2));
    EXPECT_FALSE(checkValidQuest(questType::COMPLETEATROPHYSET, 3));
}

TEST_F(Rewards, AnEdgeQuestIsPossibleUntilItsLastSectionIsComplete) {
    // Each entry is a first index and a step through a grid 19 wide. The bottom row starts at 18 *
    // 19 = 342, and the right column runs 18, 37 and so on to 360.
    const std::tuple<questType, int, int> edges[] = {{questType::COMPLETETOPROW, 0, 1},
                                                     {questType::COMPLETEBOTTOMROW, 342, 1},
                                                     {questType::COMPLETELEFTCOLUMN, 0, 19},
                                                     {questType::COMPLETERIGHTCOLUMN, 18, 19}};
    for (const auto& [type, first, step] : edges) {
        PlayerProgress::RarurizPuzzleStatus.fill(PlayerProgress::StatusNotStarted);
        for (int i = 0; i < 19; ++i) {
            // Asked before each completion, so the quest must still be possible with 18 of the 19
            // done.
            EXPECT_TRUE(checkValidQuest(type, 1));
            PlayerProgress::RarurizPuzzleStatus[first + i * step] = PlayerProgress::StatusComplete;
        }
        EXPECT_FALSE(checkValidQuest(type, 1));
    }
    // The last pass leaves the 19 sections of the right column complete, so 702 of the 721 are
    // open: a quest for 702 is possible and one for 703 is not.
    EXPECT_TRUE(checkValidQuest(questType::COMPLETETHEMEDSECTION, 721 - 19));
    EXPECT_FALSE(checkValidQuest(questType::USEREMOVELETTERS, 721 - 18));
}

}  // namespace
