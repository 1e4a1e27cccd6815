/*
 * Checks that progress comes back from a save as it went in, and what becomes of saved values that
 * are absent, damaged or not one of the game's own keys. A test either plays and calls
 * SaveAndReload, or writes values straight into prefs and calls LoadProgress, then looks at the
 * tables and globals the game reads. StateOf turns a pack's tables into one list, so that two
 * moments can be compared whole. The order matters throughout: prefs must be altered after the
 * last save and before the load, or the alteration is not what gets read.
 */
#include "data/event_state.h"
#include "data/packs.h"
#include "engine/date_time.h"
#include "engine/random.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/event_progress.h"
#include "progress/family_names.h"
#include "progress/habits.h"
#include "progress/hints.h"
#include "progress/letter_states.h"
#include "progress/locks.h"
#include "progress/milestones.h"
#include "progress/notifications.h"
#include "progress/offers.h"
#include "progress/pack_completion.h"
#include "progress/progress_test.h"
#include "progress/puzzle_of_the_hour.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/remote_config.h"
#include "progress/saving.h"
#include "progress/settings.h"
#include "progress/streak.h"
#include "progress/time_values.h"
#include "progress/words.h"

namespace {

using Loading = ProgressTest;
using engine::RandomInt;

// The tables are walked in two groups because a braced list in a range-based for needs a single
// element type, and the cells and marks differ in type from the other four. The order is fixed, so
// equal lists mean equal tables.
std::vector<int> StateOf(const PackRecord& record) {
    std::vector<int> state;
    for (const auto table : {record.status, record.locks, record.prizes, record.tileMasks})
        state.insert(state.end(), table.begin(), table.end());
    for (const auto table : {record.cells, record.marks})
        state.insert(state.end(), table.begin(), table.end());
    return state;
}

TEST_F(Loading, RandomPlayInEveryPackComesBack) {
    // A fixed seed makes the same play come up on every run, so a failure can be repeated.
    engine::SeedRandom(7);
    for (const PackRecord& record : AllPackRecords()) {
        for (int turn = 0; turn < 6; ++turn) {
            const int puzzles = VariableAnyTower(record.pack) ? towerPuzzles : record.PuzzlesInData();
            // The first turn takes the pack's last puzzle, where a table or key that is one too
            // short would show.
            const int puzzle = turn == 0 ? puzzles - 1 : RandomInt(0, puzzles);
            Visit(record.pack, puzzle);
            OpenMiniPuzzle(puzzle);
            for (std::uint16_t& mark : record.MarksOf(puzzle)) mark = RandomInt(0, 3) * 64;
            heard.disabledTiles = RandomInt(0, 1 << 20);
            // Turns 0 and 3 answer every square and so complete their puzzles; the other turns
            // answer a random part, which leaves puzzles that are only started.
            Answer([&](int) { return turn % 3 == 0 || RandomInt(0, 2) == 0; });
            SaveProgress();
        }
    }
    // Untouched quotefalls and word slides only read as started once their status has been worked out.
    SetupMiniPuzzleStatus();
    std::vector<std::vector<int>> played;
    for (const PackRecord& record : AllPackRecords()) played.push_back(StateOf(record));
    const int completed = GetNumberOfSectionsCompleted();
    // Without this floor the count could match after the reload simply because little or nothing
    // had been completed.
    ASSERT_GE(completed, 82);

    SaveAndReload();
    for (const PackRecord& record : AllPackRecords()) {
        // The index relies on AllPackRecords giving the packs in number order from 1 without gaps.
        // EXPECT_TRUE on the comparison keeps a failure from printing two very long lists.
        EXPECT_TRUE(StateOf(record) == played[ToInt(record.pack) - 1]) << "pack " << ToInt(record.pack);
    }
    EXPECT_EQ(GetNumberOfSectionsCompleted(), completed);
    EXPECT_EQ(packState.puzzleplaying, Packs::DTC);
}

TEST_F(Loading, EverythingElseComesBack) {
    IncreaseCoins(23);
    SetHasBeatenQuest(99, 12);
    SetAchievementWon(19);
    SetPlayerOwnsTrophy(44);
    CheckGiftID("gift-1");
    RegisterAPuzzleCompletedTodayInPlayerHabits(Packs::MISSINGLETTERS);
    PuzzleofTheDayPackFocus = Packs::TOWER1;
    // 0.25 has an exact binary form, so the reloaded volume can be compared with plain equality.
    sessionState.sfxVolume = 0.25f;
    SetDiaryDailyStatus({2033, 1, 7}, 6);
    SetStatusOfThisMonthsDiaryPrizesAwarded(2);
    FactOfTheDayPuzzleNumber = 2;
    Visit(Packs::FOTD);
    Setusedfreequickstartonthispuzzletype();
    AnswerFirst(2);
    SaveAndReload();

    // The test player starts with 100 coins, so 23 more make 123, while TotalCoinsWon counts only
    // the 23.
    EXPECT_EQ(Coins, 123);
    EXPECT_EQ(TotalCoinsWon, 23);
    EXPECT_EQ(GetHasPlayerBeatenQuests(99), 12);
    EXPECT_EQ(GetAchievementWon(19), 1);
    EXPECT_EQ(GetNumberOfTrophiesOwned(), 1);
    EXPECT_EQ(giftids[9], "gift-1");
    EXPECT_TRUE(CheckIfPlayedToday(Packs::MISSINGLETTERS));
    EXPECT_EQ(PuzzleofTheDayPackFocus, Packs::TOWER1);
    EXPECT_EQ(sessionState.sfxVolume, 0.25f);
    EXPECT_EQ(GetDiaryDailyStatus({2033, 1, 7}), 6) << "the last day of the diary";
    // Two prizes already awarded put the month on its third target, three times the 31 days of
    // March.
    EXPECT_EQ(GetMedalTargetForThisMonth(), 93);
    EXPECT_FALSE(AllowFreeQuickStart());
    EXPECT_EQ(FOTDPuzzleStatus, StatusStarted);
    EXPECT_EQ(MissingLettersPuzzleNumber, -1);
}

TEST_F(Loading, AbsentKeysTakeTheirDefaultsNotANewPlayersValues) {
    // Wiping every key and writing back only a few gives a player who has a save, but one that
    // lacks most values. Such a player gets 0 coins, not the 100 of a new one, and the free coins
    // count as already given.
    prefs::DeleteAll();
    prefs::SetInt("AorB", 1);
    prefs::SetInt("NoMoreRateThisApp", 1);
    prefs::SetInt("CrosswordClimberClueOn", 30);
    prefs::SetInt("JigsawPieceStatus0", 0b0101);
    Configure("AllowWendrake\t1\nDTCPuzzleCost\t3");
    LoadProgress();

    EXPECT_EQ(Coins, 0);
    EXPECT_EQ(givenfreecoinsflag, 1);
    EXPECT_EQ(DailyDiamondPuzzleNumber, 0);
    EXPECT_EQ(HowManyPuzzlesUnlocked(), 1);
    EXPECT_TRUE(IsThisDTCPuzzleLocked(0));
    EXPECT_EQ(howmanysectionsbeforeratethisapp, 2);
    EXPECT_FALSE(AllowWendrake);
    EXPECT_EQ(DTCPuzzleCost, 3);
    EXPECT_EQ(CrosswordClimberClueOn, -1) << "no event, so no climb";
    EXPECT_EQ(eventState.PieceStatus[1], piecestatus::SWITCHED_OFF);
}

TEST_F(Loading, GarbageLeavesEveryIndexInRange) {
    // Playing and saving one pack of each kind first creates its keys, because the loop below can
    // only spoil keys that exist.
    for (const Packs pack : packsOfEachKind) {
        Visit(pack, 3);
        AnswerFirst(2);
        SaveProgress();
    }
    engine::SeedRandom(1);
    for (const int garbage : {INT32_MAX, INT32_MIN, -7, 0x7B7B7B7B, RandomInt(0, INT32_MAX)}) {
        // SetInt also replaces keys that held text, so the load meets values of the wrong type as
        // well as of the wrong size.
        for (const std::string& key : prefs::Keys()) prefs::SetInt(key, garbage);
        // One grid key gets text that is too short for its puzzle. Its two letters still count,
        // which is why LettersAssigned expects 2 below.
        prefs::SetString("cryptograms10gridbitwise3", "ab");
        LoadProgress();
        // These three calls use the loaded numbers to look things up, so an index that was let
        // through would do its damage here.
        recalculatenumwordsfoundperpuzzle();
        SetupStandardLocalNotifications();
        CheckForUpdateToPuzzleoftheDay();

        EXPECT_THAT(playerhabits, testing::Each(Packs::NONE));
        EXPECT_EQ(PuzzleofTheDayPackFocus, Packs::NONE);
        EXPECT_THAT((std::array{LatestEventNum, LatestThreeJigsawEventNum, CrosswordClimberClueOn}),
                    testing::Each(-1));
        EXPECT_THAT((std::array{DailyDiamondPuzzleNumber, FactOfTheDayPuzzleNumber,
                                MissingLettersPuzzleNumber, visualstyle, TodaysDayNum}),
                    testing::Each(0));
        EXPECT_GE(Coins, 0);
        EXPECT_GE(Tokens, 0);
        EXPECT_LT(std::ranges::max(WordslideSolvedLettersStatus), 64);
        EXPECT_LE(GetCodewordsGeneralSolvedLettersStatus(3, 0, Packs::CODEWORDS1), 26);
        EXPECT_EQ(LettersAssigned(3, Packs::CRYPTOGRAMS10), 2);
    }
}

TEST_F(Loading, ATimeCountOrAmountOutOfItsRangeReadsAsAbsent) {
    struct Case {
        const char* key;
        int saved;
        int* field;
        int loaded;
    };
    // Rows for the same key show both sides of the limit. 90'000 seconds is 25 hours, more than a
    // day, and is still kept as a TokenTime, while a value near INT32_MAX becomes 0. For a quest,
    // QuestBeaten is kept and INT32_MAX is not.
    const Case cases[] = {
        {"TokenTime", 90'000, &TokenTime, 90'000},
        {"TokenTime", INT32_MAX - 5, &TokenTime, 0},
        {"TokenTime", INT32_MIN, &TokenTime, 0},
        {"FactOfTheDayTimeStamp", INT32_MAX, &FactOfTheDayTimeStamp, 0},
        {"SpecialOfferTimeStamp", -1, &SpecialOfferTimeStamp, 0},
        {"TotalCoinsSpent", -5, &TotalCoinsSpent, 0},
        {"currentstreak", INT32_MIN, &currentstreak, 0},
        {"UnpaidJigsawReward", INT32_MAX, &UnpaidJigsawReward, 0},
        {"HasPlayerBeatenQuests4", QuestBeaten, &HasPlayerBeatenQuests[4], QuestBeaten},
        {"HasPlayerBeatenQuests4", INT32_MAX, &HasPlayerBeatenQuests[4], 0},
        {"DoesPlayerOwnTrophies2", 7, &DoesPlayerOwnTrophies[2], 0},
    };
    for (const auto& [key, saved, field, loaded] : cases) {
        SCOPED_TRACE(key);
        SaveProgress();
        prefs::SetInt(key, saved);
        LoadProgress();
        EXPECT_EQ(*field, loaded);
    }

    // The token clock pays up to the cap and keeps its due time within a day or so of now.
    SetTokens(0);
    SaveProgress();
    // This value loads as 0, as in the second row above, so the token is long overdue and a single
    // DecTokenTime call pays up to the cap.
    prefs::SetInt("TokenTime", INT32_MAX - 5);
    LoadProgress();
    DecTokenTime();
    EXPECT_EQ(Tokens, MaxRegenTokens);
    EXPECT_THAT(TokenTime, testing::AllOf(testing::Ge(0), testing::Le(MaxRegenTokens * SecondsPerDay)));
}

// A grid is read whole when its first key is there, of either type, and no key is taken that is not exactly
// one of the puzzle's own.
TEST_F(Loading, AGridIsReadFromItsOwnKeysAlone) {
    const PackRecord& record = *RecordOf(Packs::RARURIZ1);
    SaveProgress();
    // The grid keys of the previous round are deleted and Restart comes before the load, so that
    // the state returned comes from the given keys and not from an earlier round.
    const auto loadWith = [&](const std::vector<std::pair<std::string, int>>& numbers, bool textFirst) {
        for (const std::string& key : prefs::Keys()) {
            if (key.find("gridbitwise") != std::string::npos) prefs::DeleteKey(key);
        }
        for (const auto& [key, value] : numbers) prefs::SetInt(key, value);
        if (textFirst) prefs::SetString("gridbitwiseA7", "x");
        Restart();
        LoadProgress();
        return StateOf(record);
    };
    // Each stray breaks one rule. 121 squares need four 32-bit numbers, A to D, so E7 and Z7 are
    // past the end; A05 has a leading zero, A99999 names no puzzle, two lack a number or a letter,
    // and the last two have a foreign prefix.
    const std::vector<std::pair<std::string, int>> strays = {
        {"gridbitwiseB5", -1},  // no first key
        {"gridbitwiseA05", -1},        {"gridbitwiseE7", -1},  {"gridbitwiseZ7", -1},
        {"gridbitwiseA99999", -1},     {"gridbitwiseA", -1},   {"gridbitwise7", -1},
        {"raruriz2gridbitwiseC7", -1}, {"xgridbitwiseC7", -1},
    };
    const std::vector<int> empty = loadWith({}, false);
    EXPECT_EQ(loadWith(strays, false), empty);

    auto grid = strays;
    // With A7 present the grid of puzzle 7 is read, although B7 and D7 are absent. The value 0 in
    // A7 shows that the key's presence decides, not its content.
    grid.insert(grid.end(), {{"gridbitwiseA7", 0}, {"gridbitwiseC7", -1}});
    const std::vector<int> stored = loadWith(grid, false);
    EXPECT_NE(stored, empty);
    // This drops the A7 number and keeps C7, so the text "x" written by loadWith is the only first
    // key.
    grid.erase(grid.end() - 2);
    EXPECT_EQ(loadWith(grid, true), stored) << "a first key holding text reads as 0";
}

TEST_F(Loading, ACelebratedPackIsRebuiltWithoutItsKeys) {
    for (const Packs pack : packsOfEachKind) SetCompleteAnimShown(pack);
    SaveProgress();
    // One call may leave keys for the next, so it is repeated until it finds nothing more to
    // delete.
    while (DeleteUnusedKeys() > 0) {
    }
    SaveAndReload();

    for (const Packs pack : packsOfEachKind) {
        if (pack == Packs::DTC) continue;
        SCOPED_TRACE(ToInt(pack));
        EXPECT_TRUE(IsPackBeaten(pack));
        EXPECT_FALSE(IsPuzzleLockedIn(pack, 99));
        // The prizes are rebuilt too: 1 for each puzzle of a letter pack, and 0 for crosswords.
        EXPECT_EQ(GetAwardedPrize(99, pack), RecordOf(pack)->IsCrossword() ? 0 : 1);
    }
    EXPECT_TRUE(IsPuzzleLockedIn(Packs::TOWER3, towerPuzzles)) << "a slot outside every chapter";
    EXPECT_FALSE(IsPackBeaten(Packs::TOWER4));
}

TEST_F(Loading, ACompletedThemedPuzzleOutlivesItsGridKeys) {
    Visit(Packs::DTC, 51);
    AnswerAll();
    SaveProgress();
    // The six keys are the finished grid's squares. The puzzle still reads as complete after the
    // reload, so its completion is kept apart from them.
    EXPECT_EQ(DeleteUnusedKeys(), 6);
    SaveAndReload();
    EXPECT_EQ(GetNumberOfDTCSectionsCompleted(), 1);
    EXPECT_EQ(GetStatusOfThisPuzzle(51), StatusComplete);
}

TEST_F(Loading, PiecesWonSinceAnEventBeganSurviveAReload) {
    resetalleventvariables();
    resetallthreejigsaweventvariables();
    SetLatestEventNum(4);
    SetLatestThreeJigsawEventNum(2);
    ForceCrosswordClimberClueOn(ClimbFinished);
    // A piece held by a finger cannot stay so across a reload: piece 0 comes back locked on the
    // board and piece 59 in the tray.
    eventState.PieceStatus[0] = eventState.PieceStatus[59] = piecestatus::MOVING_WITH_TOUCH;
    eventState.ThreeJigsawPieceStatus[130] = piecestatus::LOCKED_ON_BOARD;
    SaveAndReload();

    EXPECT_EQ(eventState.PieceStatus[0], piecestatus::LOCKED_ON_BOARD);
    EXPECT_EQ(eventState.PieceStatus[59], piecestatus::IN_TRAY);
    // The test locks only piece 130 itself; the other three come from the event's own setup.
    EXPECT_EQ(std::ranges::count(eventState.ThreeJigsawPieceStatus, piecestatus::LOCKED_ON_BOARD), 4);
    EXPECT_EQ(CrosswordClimberClueOn, ClimbFinished);
}

TEST_F(Loading, MilestonesAreSentOnceAndNotByAReload) {
    SwitchOnAFEvents();
    // Section 3 is played twice, and the repeat must add no fourth completion. The load after the
    // loop must send nothing either.
    for (const int section : {1, 2, 3, 3}) {
        Visit(Packs::RARURIZ1, section);
        AnswerAll();
        SaveProgress();
    }
    LoadProgress();
    EXPECT_THAT(heard.richEvents,
                ElementsAre("Puzzles_completed Completed=1", "Puzzles_completed Completed=2",
                            "Puzzles_completed Completed=3", "af_completed3puzzles"));
    EXPECT_TRUE(allowafevents);
}

TEST_F(Loading, TheClockChoosesACohortOnlyForANewPlayer) {
    SetClock(2027, 3, 15, 10, 15, 37);
    DecideAorBConsideringSaveState();
    // A save already exists, so the choice is left at 0 whatever the clock says. Once the keys are
    // deleted, the same clock gives 1, and that choice is written to prefs.
    EXPECT_EQ(AorB, 0);
    prefs::DeleteAll();
    DecideAorBConsideringSaveState();
    LoadProgress();
    EXPECT_EQ(prefs::GetInt("AorB"), 1);
}

}  // namespace
