/*
 * Checks how a pack's number sorts it into groups, where the pack sits in the strip, which
 * progress opens it, and which open packs count as active. Each test writes shared state directly,
 * through Play, the status tables or packState, and then queries the rule functions.
 */
#include "data/packs.h"
#include "data/data_test.h"
#include "data/pack_unlocks.h"
#include "progress/daily_modes.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"

namespace {

using PackRules = DataTest;

TEST_F(PackRules, EveryIdFallsInTheRightGroups) {
    for (int id = 0; id <= 169; ++id) {
        Play(ToPack(id));
        const auto within = [id](int low, int high) { return id >= low && id <= high; };
        EXPECT_EQ(IsItA10x10Puzzle(), within(8, 19) || within(30, 81)) << id;
        EXPECT_EQ(IsItANonCrosswordTypePuzzle(), within(30, 60) || within(62, 81)) << id;
        EXPECT_EQ(ToInt(GetPackIDForQuotefalls()), within(50, 60) ? id : 0);
        // Pack 25 gives 5 and pack 20 gives 0, so a pack that is no tower has to give nullopt
        // rather than 0.
        EXPECT_EQ(TextDataCreator::GetTowerPackMultiplier(ToPack(id)),
                  within(20, 29) ? std::optional(id - 20) : std::nullopt);
        EXPECT_EQ(ToInt(ConvertDailyDiamondInfoToButton(ToPack(id))), within(138, 149) ? id - 130 : 0);
    }
}

TEST_F(PackRules, TheStripPutsCryptogramsAndSevenWordsBeforeTheTowers) {
    EXPECT_EQ(FindPackNum(Packs::CRYPTOGRAMS1), 19);
    EXPECT_EQ(FindPackNum(Packs::SEVENWORDS1), 29);
    EXPECT_EQ(FindPackNum(Packs::TOWER1), 39);
    EXPECT_EQ(FindPackNum(Packs::BRITISHCRYPTICS1), 80);
    // The two lookups differ for DTC, so one cannot stand in for the other.
    EXPECT_EQ(FindPackNum(Packs::DTC), -1);
    EXPECT_EQ(FindPackNumFromPackID(Packs::DTC), 0);
}

TEST_F(PackRules, FirstPacksOpenAtTheirThresholds) {
    using namespace PlayerProgress;
    // With count - 1 puzzles complete the pack must still be locked, and the next one opens it.
    // The table is cleared at the end because two of the calls share RarurizPuzzleStatus, and
    // leftover completions would open the second too early.
    const auto opensAt = [](auto& statuses, int count, bool (*isLocked)()) {
        std::fill_n(statuses.begin(), count - 1, StatusComplete);
        EXPECT_TRUE(isLocked());
        statuses[count - 1] = StatusComplete;
        EXPECT_FALSE(isLocked());
        statuses.fill(StatusNotStarted);
    };
    opensAt(RarurizPuzzleStatus, 3, IsWordSlideLocked);
    opensAt(RarurizPuzzleStatus, FirstSection + 1, IsTower1Locked);
    opensAt(TowerPuzzleStatus, 5, IsCrypticLocked);
    opensAt(NEWDailyDiamondPuzzleStatus, 3, IsCodewordsLocked);

    DDscompleted = 2;
    EXPECT_TRUE(IsQuotefallsLocked());
    DDscompleted = 3;
    EXPECT_FALSE(IsQuotefallsLocked());
}

TEST_F(PackRules, OnlyTheFirstOpenPackOfAFamilyDecidesWhetherItIsActive) {
    packState.openpacks = {Packs::RARURIZ1, Packs::DAILYDIAMOND1, Packs::DAILYDIAMOND2, Packs::TOWER2};
    EXPECT_TRUE(IsThereARarurizPackActive());
    EXPECT_FALSE(IsThereANewDailyDiamondPackActive());
    EXPECT_TRUE(IsThereATowerPackActive());
    EXPECT_FALSE(IsThereACodewordsPackActive());

    // This single completion is all that changes, so DAILYDIAMOND1 was held back by progress in
    // the Raruriz table.
    PlayerProgress::RarurizPuzzleStatus[PlayerProgress::FirstSection] = PlayerProgress::StatusComplete;
    EXPECT_TRUE(IsThereANewDailyDiamondPackActive());
}

}  // namespace
