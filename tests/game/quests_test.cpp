/*
 * Checks how quests count, finish and pay, both by calling the progress functions directly and by
 * playing real puzzles and popups. A test lays out its own board with UseQuest or Quests::Parse,
 * lets something happen and reads the count back through ProgressOf. A finished quest no longer
 * holds a count but the value QuestBeaten, so tests that want to see a count set a target out of
 * reach. Quests are numbered through all groups, Quests::kSlots to a group, and the first group
 * that is not complete is the one in play.
 */
#include "game/quests.h"

#include <fmt/format.h>

#include "data/packs.h"
#include "data/store/rewards.h"
#include "popups/meta_test.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/hints.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/settings.h"
#include "progress/words.h"

namespace popup_test {
namespace {

using progress::QuestBeaten;

class QuestTest : public GameTest {};

int ProgressOf(int quest) {
    return progress::GetHasPlayerBeatenQuests(quest);
}

// Makes the quest the first of a fresh board. Word quests count once the second section is open.
void UseQuest(std::string_view type, std::string_view letter, int target, int length = 0) {
    Quests::Parse(
        fmt::format("heading\n#\t0\t0\t{}\t{}\textraquestMess\t{}\t{}\n", type, letter, target, length));
    // Earlier cases leave counts and waiting popups behind; without this reset they would run into
    // the next quest.
    progress::HasPlayerBeatenQuests.fill(0);
    popup.popupQueue.fill(NONE);
    progress::OpenMiniPuzzle(progress::FirstSection + 1);
}

// Writes the marks directly, past SetQuestBeaten, so these quests bring no popup and no reward.
void BeatQuestsUpTo(int count) {
    std::fill_n(progress::HasPlayerBeatenQuests.begin(), count, QuestBeaten);
}

// Leaves the group's reward owed, with the quest-beaten popup on its way.
void FinishGroup(int group, int questsAtOnce = 1) {
    // With three slots, group 2 and three quests at once, end is 9: quests 0 to 5 are just marked,
    // and 6, 7 and 8 are beaten through SetQuestBeaten.
    const int end = (group + 1) * Quests::kSlots;
    BeatQuestsUpTo(end - questsAtOnce);
    for (int quest = end - questsAtOnce; quest < end; ++quest) Quests::SetQuestBeaten(quest);
}

TEST_F(QuestTest, WordQuestsCountTheirOwnWords) {
    struct Case {
        const char *type, *letter;
        int length, count;
    };
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, progress::FirstSection);
        // The counts follow from the five words below. TENT, MOAT and SALT lie across, LEVEL and
        // TRIM down. Quests for words in a row show the run that stands at the end: MOAT and SALT
        // make 2 across, and the same two end the run of 2 down, leaving 0. For four letters LEVEL
        // breaks the run, and TRIM, MOAT and SALT make 3. The type in small letters counts
        // nothing, since names must match in case.
        for (const Case& test : {Case{"FINDXWORDS", "NULL", 0, 5},
                                 {"FINDXHORIZONTAL", "NULL", 0, 3},
                                 {"FINDXVERTICAL", "NULL", 0, 2},
                                 {"FINDWORDBEGINNINGWITH", "T", 0, 2},
                                 {"FINDWORDENDINGWITH", "T", 0, 3},
                                 {"FINDWORDSTARTANDENDWITH", "?", 0, 2},
                                 {"FINDWORDSTARTANDENDWITH", "L", 0, 1},
                                 {"FINDXHORIZONTALINAROW", "NULL", 0, 2},
                                 {"FINDXVERTICALINAROW", "NULL", 0, 0},
                                 {"FINDXYLETTERINAROW", "NULL", 4, 3},
                                 {"FINDXWORDSWITHYINTHEM", "T", 0, 4},
                                 {"findxwords", "NULL", 0, 0}}) {
            // The target of 9 is more than the five words can reach, so the count stays readable.
            UseQuest(test.type, test.letter, 9, test.length);
            for (const auto& [word, across] :
                 {std::pair{"TENT", true}, {"LEVEL", false}, {"TRIM", false}, {"MOAT", true}, {"SALT", true}})
                progress::SetStatsForAFoundWord(word, across);
            EXPECT_EQ(ProgressOf(0), test.count) << test.type << " " << test.letter;
        }
    });
}

TEST_F(QuestTest, EventQuestsAdvanceWithRealPlay) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, progress::FirstSection);
        progress::SetCoins(1000);
        UseQuest("USEREVEALALETTER", "NULL", 9);
        BuyHint(game, info.RevealALetterButton);
        EXPECT_EQ(ProgressOf(0), 1);
        UseQuest("USEREMOVELETTERS", "NULL", 9);
        BuyHint(game, info.BinLettersButton);
        EXPECT_EQ(ProgressOf(0), 1);

        UseQuest("EARNXCOINS", "NULL", 10);
        progress::IncreaseCoins(3);
        EXPECT_EQ(Quests::Describe(0), Popup::Text("extraquestMess") + " (3/10)");
        // 3 + 8 passes the target of 10, and the quest then holds QuestBeaten instead of 11.
        progress::IncreaseCoins(8);
        EXPECT_EQ(ProgressOf(0), QuestBeaten);

        // The target is in seconds, so 300 reads as 05:00. The 10.5 seconds of play are expected
        // to show as 00:05, not as 00:10.
        UseQuest("PLAYFORXMOREMINUTES", "NULL", 300);
        game.Wait(10.5f);
        EXPECT_EQ(Quests::Describe(0), Popup::Text("extraquestMess") + " (00:05 / 05:00)");

        UseQuest("COMPLETETHEMEDSECTION", "NULL", 9);
        Solve(game);
        EXPECT_EQ(ProgressOf(0), 1);
    });
}

// Single taps of the driver's solver, until the word check has taken another word.
void FindAWordByTaps(Driver& game) {
    // The solver is cut off by OutOfTaps after one tap and started again until the number of words
    // changes. This stops the game right after a word, before the solver goes on to the next.
    const int words = progress::NumberOfWordsFound;
    while (progress::NumberOfWordsFound == words) {
        game.tapsAllowed = 1;
        try {
            Solve(game);
        } catch (const OutOfTaps&) {
        }
    }
    // A limit left at 1 would cut off the next use of the solver; -1 lifts it.
    game.tapsAllowed = -1;
}

TEST_F(QuestTest, WordsFoundByTapsAdvanceTheWholeGroup) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, progress::FirstSection);
        Quests::Parse(
            "#\t0\t0\tFINDXWORDS\tNULL\textraquestMess\t9\t0\n"
            "#\t1\t1\tFINDXHORIZONTAL\tNULL\textraquestMess\t9\t0\n"
            "#\t2\t2\tEARNXCOINS\tNULL\textraquestMess\t999\t0\n");
        progress::OpenMiniPuzzle(progress::FirstSection + 1);
        int across = 0;
        // Taken after the quests are set and before the first word, so the difference covers the
        // same coins as the quest.
        const int coins = progress::Coins;
        for (int word = 0; word < 3; ++word) {
            FindAWordByTaps(game);
            // Has to be read after each word, as it tells only about the last one.
            across += progress::LastWordFoundIsHoriz;
        }
        EXPECT_EQ(ProgressOf(0), 3);
        EXPECT_EQ(ProgressOf(1), across);
        EXPECT_EQ(ProgressOf(2), progress::Coins - coins);
        EXPECT_GT(ProgressOf(2), 0);
    });
}

TEST_F(QuestTest, ABoughtTrophyCounts) {
    Play([](Driver& game) {
        StartPuzzle(game);
        UseQuest("FINDATROPHY", "NULL", 9);
        // Exactly the price of one trophy, so the purchase can go through once.
        progress::SetCoins(progress::costpertrophy);
        Open(game, PROFILE_TROPHIES);
        TapWhenShown(game, popup.trophySet[0].button);
        TapWhenShown(game, popup.circleButton[2]);
        Press(game, 1);
        EXPECT_EQ(progress::GetDoesPlayerOwnTrophy(2), 1);
        EXPECT_EQ(ProgressOf(0), 1);
    });
}

TEST_F(QuestTest, TheDailyModesEarnNoEventsButTheirWordsStillCount) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, progress::FirstSection);
        progress::OpenMiniPuzzle(progress::FirstSection + 1);
        progress::SetCoins(1000);
        // In both modes a bought hint must leave its quest at 0, while the word that solves the
        // puzzle still counts. The popups are cleared at the end so that the next mode can open.
        for (const Packs mode : {Packs::FOTD, Packs::MISSINGLETTERS}) {
            OpenQuietly(game, mode, 0);
            UseQuest("USEREVEALALETTER", "NULL", 9);
            BuyHint(game, info.RevealALetterButton);
            EXPECT_EQ(ProgressOf(0), 0);
            UseQuest("FINDXWORDS", "NULL", 9);
            Solve(game);
            EXPECT_EQ(ProgressOf(0), 1);
            Dismiss(game);
        }
    });
}

TEST_F(QuestTest, WithEveryGroupBeatenNothingMoves) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, progress::FirstSection);
        progress::OpenMiniPuzzle(progress::FirstSection + 1);
        BeatQuestsUpTo(Quests::kGroups * Quests::kSlots);
        // A copy of all the quests, so a change to any of them by the four calls below would show.
        const auto before = progress::HasPlayerBeatenQuests;
        progress::SetStatsForAFoundWord("TENT", true);
        progress::IncreaseCoins(50);
        Quests::EventHappened(questType::USEREVEALALETTER);
        Quests::QuestTimeProgressed();
        EXPECT_EQ(progress::HasPlayerBeatenQuests, before);
        // One past the last group: the value that says no group is left. It must not be used as an
        // index.
        EXPECT_EQ(Quests::findFirstNonCompleteQuestGroup(), Quests::kGroups);
        for (int slot = 0; slot < Quests::kSlots; ++slot) {
            EXPECT_TRUE(Quests::hasPlayerBeatenQuestInSlot(slot));
            EXPECT_EQ(Quests::findNameofValidQuestforSlotNum(slot), Popup::Text("nomorequestsMess"));
        }
    });
}

TEST_F(QuestTest, EdgeQuestsRecountTheEdgeThatWasTouched) {
    struct Case {
        const char* type;
        int section, count;
    };
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, progress::FirstSection);
        // The expected counts fit a board 19 sections wide, numbered by rows from 0. Then 3, 5 and
        // 18 are in the top row, 18 and 37 in the right column, and 342, which is 18 * 19, is in
        // both the bottom row and the left column.
        for (const int section : {3, 5, 18, 37, 342})
            progress::RarurizPuzzleStatus[section] = progress::StatusComplete;
        // The section just completed decides whether its edge is counted again. 37 is not in the
        // top row and 5 not in the left column, so those quests stay at 0. Numbers past 360 still
        // match: 399 is a multiple of 19 and counts as left, 398 as right, and 1200 as bottom.
        for (const Case& test : {Case{"COMPLETETOPROW", 18, 3},
                                 {"COMPLETERIGHTCOLUMN", 18, 2},
                                 {"COMPLETEBOTTOMROW", 342, 1},
                                 {"COMPLETELEFTCOLUMN", 342, 1},
                                 {"COMPLETETOPROW", 37, 0},
                                 {"COMPLETEBOTTOMROW", 1200, 1},
                                 {"COMPLETELEFTCOLUMN", 399, 1},
                                 {"COMPLETERIGHTCOLUMN", 398, 2},
                                 {"COMPLETELEFTCOLUMN", 5, 0}}) {
            UseQuest(test.type, "NULL", 19);
            progress::LastThemedPuzzleCompleted = test.section;
            Quests::EventHappened(questType::COMPLETETHEMEDSECTION);
            EXPECT_EQ(ProgressOf(0), test.count) << test.type << " " << test.section;
        }
        // Three sections of the top row are complete, one more than the target. The recount stores
        // the 3 as it is, and the slot already passes for beaten, but QuestBeaten is written only
        // with the next event.
        UseQuest("COMPLETETOPROW", "NULL", 2);
        Quests::checkIfTopBottomOrSideRow(0);
        EXPECT_EQ(ProgressOf(0), 3);
        EXPECT_TRUE(Quests::hasPlayerBeatenQuestInSlot(0)) << "a recount past the target completes the quest";
        Quests::EventHappened(questType::COMPLETETHEMEDSECTION);
        EXPECT_EQ(ProgressOf(0), QuestBeaten);
    });
}

TEST_F(QuestTest, TrophyWordsAdvanceTheTrophyQuests) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, progress::FirstSection);
        const auto find = [](int trophy) {
            progress::SetStatsForAFoundWord(TextDataCreator::getTrophyWord(trophy), true);
        };
        UseQuest("FINDATROPHY", "NULL", 9);
        find(0);
        EXPECT_EQ(ProgressOf(0), 1);
        UseQuest("COMPLETEATROPHYSET", "NULL", 9);
        // Trophy 0 is still owned from the step before, since UseQuest clears only the quests.
        // Trophies 0, 1 and 2 make up a set, so it is complete with the third and not before.
        find(1);
        EXPECT_EQ(ProgressOf(0), 0);
        find(2);
        EXPECT_EQ(ProgressOf(0), 1);
    });
}

TEST_F(QuestTest, AStandInQuestThatIsAlreadyPastItsTargetEndsWithTheNextWord) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, progress::FirstSection);
        UseQuest("FINDATROPHY", "NULL", 99);
        // 25 falls short of the 99 but is past the target of the quest that takes this one's place
        // in the next line. That quest is then finished by the next word, without having to meet
        // its target exactly.
        progress::SetHasBeatenQuest(0, 25);
        Quests::ensureCurrentQuestsAreBeatable();
        progress::SetStatsForAFoundWord("TENT", true);
        EXPECT_EQ(ProgressOf(0), QuestBeaten);
    });
}

TEST_F(QuestTest, AGroupIsPaidOnceHoweverItsPopupIsLeft) {
    struct Case {
        const char* name;
        int group, questsAtOnce, coins, spent;
        void (*leave)(Driver&);
    };
    // Static, so that the body of Play can use it without a capture; having no captures itself, it
    // also fits the function pointer in Case.
    static constexpr auto skip = [](Driver& game) {
        TapWhenShown(game, popup.questCards[1].background);
        TapWhenShown(game, popup.smallPage1Button);
    };
    UseSettings(R"({"local": {"adMediation": {"load": "no-fill"}}})");
    UseConfig("CostPerQuest", "200");
    Play([](Driver& game) {
        StartPuzzle(game);
        progress::Setgivenfreecoinsflag();
        // The groups rise because FinishGroup marks all earlier quests as beaten. With 200 coins
        // the skip is paid for and the next group's quest bought; with 199 nothing may be spent.
        // In all cases the group's own reward must arrive exactly once.
        for (const Case& test : {Case{"Continue", 0, 1, 0, 0, Dismiss},
                                 {"three at once", 2, 3, 0, 0, Dismiss},
                                 {"back key", 4, 1, 0, 0, BackKey},
                                 {"skip", 6, 1, 200, 200, skip},
                                 {"skip without coins", 8, 1, 199, 0, skip},
                                 {"last group", 18, 1, 0, 0, Dismiss}}) {
            SCOPED_TRACE(test.name);
            const Popup::Reward reward{TextDataCreator::getQuestReward(test.group)};
            ASSERT_TRUE(reward.isCoins());
            progress::SetCoins(test.coins);
            FinishGroup(test.group, test.questsAtOnce);
            // Takes the types off the whole board, so that the coins and popups that follow cannot
            // beat a quest of the next group and blur the balance.
            for (auto& quest : quests.questdata) quest.type = questType::INVALIDTYPE;
            AwaitPopup(game, QUEST_BEATEN);
            test.leave(game);
            Dismiss(game);
            EXPECT_EQ(progress::Coins, test.coins - test.spent + reward.amount());
        }
    });
}

TEST_F(QuestTest, ContinueAppearsThoughANewQuestIsAlreadyFullAndAFrameIsLong) {
    Play([](Driver& game) {
        StartPuzzle(game);
        // The first quest of the next group needs one section of the top row, and section 4 is
        // one, so it is full as soon as it comes onto the board.
        quests.questdata[3] = {.type = questType::COMPLETETOPROW, .title = "extraquestMess", .M1 = 1};
        progress::RarurizPuzzleStatus[4] = progress::StatusComplete;
        FinishGroup(0);
        AwaitPopup(game, QUEST_BEATEN);
        game.Step(1, 20);
        // The long frame counts as a short one; the board changes over the frames that follow.
        game.Wait(8);
        EXPECT_TRUE(Quests::hasPlayerBeatenQuestInSlot(0));
        Press(game, 0);
        EXPECT_EQ(Showing(), SHOW_QUEST_REWARD);
    });
}

TEST_F(QuestTest, ASkipCanBeCancelledOrBought) {
    Play([](Driver& game) {
        StartPuzzle(game);
        // Enough for one skip. If the cancelled one were charged, the second could not be bought,
        // and the next launch would not find quest 2 beaten.
        progress::SetCoins(progress::CostPerQuest);
        Open(game, QUESTS_MENU);
        TapWhenShown(game, popup.questCards[0].background);
        TapWhenShown(game, popup.smallPage2Button);
        TapWhenShown(game, popup.questCards[2].background);
        TapWhenShown(game, popup.smallPage1Button);
        AwaitPopup(game, QUEST_BEATEN);
        Dismiss(game);
    });
    Play([](Driver&) {
        EXPECT_EQ(ProgressOf(0), 0);
        EXPECT_EQ(ProgressOf(2), QuestBeaten);
        EXPECT_EQ(progress::Coins, 0);
    });
}

TEST(QuestToast, AFullQueueLosesItsSecondOldestLine) {
    // The queue is shared by the whole process, and the expected result needs it to be empty at
    // the start.
    const auto before = popup.questprogressQueue;
    for (int line = 0; line <= 10; ++line)
        Quests::SetQuestProgressInfoStringForCodewords(std::to_string(line));
    EXPECT_EQ(popup.questprogressQueue,
              (std::array<std::string, 10>{"0", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // A full queue would hold up the toasts of the games that later tests play.
    popup.questprogressQueue = before;
}

}  // namespace
}  // namespace popup_test
