/*
 * Plays puzzles of each family and checks what follows: status, word counts, coins, prizes and the
 * openings on the map. Visit makes a pack and puzzle current, the Answer calls fill squares, and
 * the game's reactions gather in the shared log `heard`. Take returns that log and empties it, so
 * a test takes it before the step it wants to check, or earlier entries would be counted too.
 * Setting playState.TTStatus to Playing turns the same calls into a replay, which must not cost
 * the player anything already earned.
 */
#include "data/packs.h"
#include "progress/adverts.h"
#include "progress/awards.h"
#include "progress/completion.h"
#include "progress/cryptic_clues.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/family_names.h"
#include "progress/letter_states.h"
#include "progress/locks.h"
#include "progress/pack_completion.h"
#include "progress/progress_test.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/saving.h"
#include "progress/solved_cells.h"
#include "progress/words.h"

namespace {

using Play = ProgressTest;

TEST_F(Play, EachFamilyStartsThenCompletesAndCelebratesOnce) {
    for (const Packs pack : packsOfEachKind) {
        SCOPED_TRACE(ToInt(pack));
        Visit(pack, 59);
        OpenMiniPuzzle(59);
        const int before = GetNumberOfSectionsCompleted();
        // Leaving out index 1 alone gives the largest unfinished answer, which must still read as
        // started.
        Answer([](int index) { return index != 1; });
        EXPECT_EQ(GetStatusOfThisPuzzle(59), StatusStarted);
        EXPECT_THAT(heard.Take(), ElementsAre("opened 59"));

        AnswerAll();
        EXPECT_THAT(whichgridtosave, Contains(MarkedPuzzle{pack, 59}));
        EXPECT_EQ(LastThemedPuzzleCompleted, 59);
        EXPECT_EQ(SectionsCompletedIn(pack), 1);
        EXPECT_EQ(GetNumberOfSectionsCompleted(), before + 1);
        // The completed puzzle is saved a second time; the log below must hold one "complete" all
        // the same.
        SaveCurrentPuzzle();
        // Only some families announce "next 10", so it is removed before the common list is
        // compared.
        std::erase(heard.calls, "next 10");
        EXPECT_THAT(heard.Take(), ElementsAre("complete", "achievements", "quest 7"));
    }
}

// A mark keeps its pack, so that neither another mark nor a switch of pack before the save loses squares.
TEST_F(Play, EveryPuzzleMarkedBeforeTheSaveIsSavedInItsOwnPack) {
    const std::pair<Packs, int> marked[] = {
        {Packs::CODEWORDS2, 4}, {Packs::CODEWORDS2, 6}, {Packs::CRYPTOGRAMS2, 5}};
    std::vector<int> entered;
    for (const auto& [pack, puzzle] : marked) {
        Visit(pack, puzzle);
        // The puzzle number doubles as the count of answers, so the three grids hold different
        // amounts and a mix-up between them would show.
        AnswerFirst(puzzle);
        entered.push_back(LettersAssigned(puzzle, pack));
    }
    // The switch to a third pack comes before the save, so a save that used the current pack would
    // write the wrong squares.
    Visit(Packs::WORDSLIDE3, 7);
    SaveAndReload();

    std::vector<int> saved;
    for (const auto& [pack, puzzle] : marked) saved.push_back(LettersAssigned(puzzle, pack));
    // Without this check, three empty grids would compare equal and the test would prove nothing.
    EXPECT_THAT(entered, testing::Each(testing::Gt(0)));
    EXPECT_EQ(saved, entered);
}

TEST_F(Play, AFullButWrongAnswerIsNotComplete) {
    Visit(Packs::CODEWORDS1);
    Answer([](int number) { return number != 0; });
    // Number 0 gets letter 1, which fills the last gap with a wrong letter. A check that only
    // counted filled places would call this complete.
    SetCodewordsGeneralSolvedLettersStatus(0, 0, 1, Packs::CODEWORDS1);
    SaveCurrentPuzzle();
    EXPECT_FALSE(IsCurrentPuzzleComplete());

    Visit(Packs::WORDSLIDE1);
    Answer([](int column) { return column != 1; });
    WordslideGeneralSetSolvedLettersStatus(0, 1, 0, 3, Packs::WORDSLIDE1);
    EXPECT_FALSE(IsCurrentPuzzleComplete());
    // Tile 3 was refused and tile 6 is accepted, since completion compares the letters on the
    // tiles and not the tile numbers.
    WordslideGeneralSetSolvedLettersStatus(0, 1, 0, 6, Packs::WORDSLIDE1);
    EXPECT_TRUE(IsCurrentPuzzleComplete()) << "another tile with the same letter";
}

TEST_F(Play, GivenLettersAndGapsInTheMapAreNotProgress) {
    Visit(Packs::CRYPTOGRAMS2, 5);
    AnswerFirst(2);
    playState.cryptogramletteriswrong[1] = true;
    // Clearing the puzzle puts its given letters back, locked, and removes the wrong marks. Place
    // 7 is the F of "It's a Fine day", counting the apostrophe and the spaces.
    ZeroCryptogramsSolvedLettersStatus(5, Packs::CRYPTOGRAMS2);
    SaveCurrentPuzzle();
    // "It's a Fine day" gives I and F, and so the i of "Fine" too.
    EXPECT_EQ(LettersAssigned(5, Packs::CRYPTOGRAMS2), 3);
    EXPECT_TRUE(GetCryptogramsGeneralSolvedLettersLockedStatus(5, 7, Packs::CRYPTOGRAMS2));
    EXPECT_FALSE(playState.cryptogramletteriswrong[1]);
    EXPECT_EQ(GetStatusOfThisPuzzle(5), StatusNotStarted);

    Visit(Packs::TOWER1);
    Update40by9Puzzles();
    EXPECT_THAT(RecordOf(Packs::TOWER1)->status, testing::Each(StatusNotStarted));
}

TEST_F(Play, DailyPuzzles) {
    Visit(Packs::FOTD);
    SaveCurrentPuzzle();
    EXPECT_EQ(FOTDPuzzleStatus, StatusNotStarted) << "no fact has been drawn yet";

    FactOfTheDayPuzzleNumber = MissingLettersPuzzleNumber = 0;
    FOTDlongeststreak = 4;
    AnswerAll();
    EXPECT_THAT(heard.Take(), ElementsAre("next 10", "complete"));
    // The current streak of 1 does not lower the longest, which stays at 4, and a daily puzzle
    // does not add to the session's count.
    EXPECT_THAT(
        (std::array{FOTDscompleted, FOTDcurrentstreak, FOTDlongeststreak, numpuzzlesbeatenthissession}),
        ElementsAre(1, 1, 4, 0));
    EXPECT_TRUE(playState.deliberatepuzzleselection);

    Visit(Packs::MISSINGLETTERS);
    zeroMissingLettersProgress();
    // Places 0, 1 and 3 are given from the start. Answering 2 and 4 completes the puzzle, so this
    // word has five letters and the places after them are unused.
    EXPECT_THAT(MissingLettersSolvedStatus, ElementsAre(1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    Answer([](int place) { return place == 2 || place == 4; });
    EXPECT_EQ(MissingLettersPuzzleStatus, StatusComplete);

    Visit(Packs::OLDDAILYDIAMOND, 21);
    // The grid is 11 wide, so the remainder is the column and the quotient the row; blocks are
    // left unanswered.
    Answer([](int index) { return !IsBlock(index % 11, index / 11); });
    EXPECT_THAT((std::array{DDscompleted, DDlongeststreak}), ElementsAre(1, 1));
}

TEST_F(Play, OnlyWholeWordsCountAsFound) {
    Visit(Packs::RARURIZ2, 40);
    EXPECT_EQ(CalculateNumWordsInPuzzleFromPnum(40), 13);

    // All four squares lie in the top row, at columns 1, 2, 9 and 10, with the squares beside them
    // still missing.
    Answer([](int index) { return index == 1 || index == 2 || index == 9 || index == 10; });
    EXPECT_EQ(CalculateNumWordsFoundFromPnum(40), 0) << "the ends of two unfinished words";
    Answer([](int index) { return index % 11 == 0; });
    IncreaseNumberOfWordsFound();
    EXPECT_EQ(NumberOfWordsFound, 2);
    // Each newly found word pays one coin, so two words take 100 to 102.
    EXPECT_EQ(Coins, 102);

    Visit(Packs::SEVENWORDS3, 9);
    AnswerFirst(4);
    recalculatenumwordsfoundperpuzzle();
    EXPECT_EQ(WordsFoundIn(Packs::SEVENWORDS3, 9), 4);
    // The sum runs over packs: two words from RARURIZ2 and four from SEVENWORDS3.
    EXPECT_EQ(sumofnumwordsfoundperpuzzle(), 6);

    // The total is lowered to the six words already found, so the next count reaches the end and
    // raises the popup.
    TextDataCreator::comp().wholenumberofwords = 6;
    IncreaseNumberOfWordsFound();
    EXPECT_THAT(heard.Take(), Contains("popup 72"));

    // In a replay the letters are cleared, yet the count stays at 6 and does not drop by the four
    // words that were wiped.
    playState.TTStatus = ReplayStatus::Playing;
    ZeroSevenWordsSolvedLettersStatus(9, Packs::SEVENWORDS3);
    IncreaseNumberOfWordsFound();
    EXPECT_EQ(NumberOfWordsFound, 6) << "a replay keeps the count";
    EXPECT_THAT(heard.Take(), Contains("popup 72"));
}

TEST_F(Play, ReplayingACrosswordLosesNothing) {
    for (const Packs pack : packsOfEachKind) {
        if (!RecordOf(pack)->IsCrossword()) continue;
        SCOPED_TRACE(ToInt(pack));
        // The replay state set at the end of the previous round has to go, or the next pack's
        // first play would be treated as a replay.
        playState = {};
        Visit(pack, 23);
        AnswerAll();
        IncreaseNumberOfWordsFound();
        const int words = NumberOfWordsFound;
        heard.Take();

        playState.TTStatus = ReplayStatus::Playing;
        AnswerFirst(3);
        IncreaseNumberOfWordsFound();
        // The grid on screen shows one word, while the count of words found and the completion
        // still come from the first play.
        EXPECT_EQ(CalculateNumWordsFoundFromPnum(23), 1);
        EXPECT_EQ(NumberOfWordsFound, words);
        EXPECT_TRUE(IsCurrentPuzzleComplete());
        EXPECT_THAT(heard.Take(), Not(Contains("complete")));
    }
}

// Codewords, quotefalls and the two daily word puzzles answer 0 beyond their squares. Anywhere else a place
// outside the pack is a fault of the caller's, reported under its label; the answer is still 0, so that play
// goes on.
TEST_F(Play, ASolvedStateOutsideThePackIsReported) {
    const std::pair<Packs, int> zero[] = {
        {Packs::CODEWORDS1, 5}, {Packs::QUOTEFALLS2, 7500}, {Packs::FOTD, 11}, {Packs::MISSINGLETTERS, -1}};
    for (const auto& [pack, place] : zero) {
        // The scope object makes the pack current only while it lives, so each row starts from the
        // same state.
        const ActivePackScope active(pack);
        EXPECT_EQ(GetSolvedGridStatus(place), 0) << ToInt(pack);
    }
    // Apart from -1, each place is one past the pack's end: 361 sections of 121 squares make
    // 43681, 100 puzzles of 7 words make 700, and the jigsaw has seven times 43681.
    const std::pair<Packs, int> faults[] = {
        {Packs::RARURIZ7, 43681}, {Packs::TOWER3, -1}, {Packs::SEVENWORDS4, 700}, {Packs::JIGSAW, 7 * 43681}};
    for (const auto& [pack, place] : faults) {
        const ActivePackScope active(pack);
        EXPECT_EQ(GetSolvedGridStatus(place), 0) << ToInt(pack);
    }
    const std::vector<std::string> errors = TakeErrors();
    // Four errors for eight calls: the rows in `zero` were answered without a report.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], testing::HasSubstr("[1] Length=43681 Index=43681"));
    EXPECT_THAT(errors[3], testing::HasSubstr("[3] Length=305767 Index=305767"));
}

TEST_F(Play, AnAbandonedLetterReplayKeepsItsSolution) {
    Visit(Packs::SEVENWORDS2, 8);
    AnswerAll();
    SaveProgress();
    heard.Take();

    // Both flags are set before the letters are cleared, so the clearing counts as part of a
    // replay and not as lost progress.
    replayingpuzzle = true;
    playState.TTStatus = ReplayStatus::Playing;
    ZeroSevenWordsSolvedLettersStatus(8, Packs::SEVENWORDS2);
    AnswerAll();
    // A replay played to its end gives the popup alone, without a second "complete" or quest.
    EXPECT_THAT(heard.Take(), ElementsAre("popup 43"));

    ZeroSevenWordsSolvedLettersStatus(8, Packs::SEVENWORDS2);
    AnswerFirst(1);
    SaveProgress();
    // The save made in the middle of the replay leaves the stored solution as it was, although
    // only one answer is on screen. CleanUpAfterReturnToMap then brings all seven words back into
    // memory.
    EXPECT_EQ(prefs::GetInt("sevenwords2gridbitwiseA8"), 0x3FFF);
    CleanUpAfterReturnToMap();
    EXPECT_TRUE(IsCurrentPuzzleComplete());
    EXPECT_EQ(CalculateNumWordsFoundFromPnum(8), 7);
}

TEST_F(Play, ALetterPuzzlePaysItsPrizeOnce) {
    Visit(Packs::QUOTEFALLS7, 2);
    AnswerAll();
    heard.Take();
    // Taking one letter out and answering again completes the puzzle a second time, which shows
    // the popup but must not pay again.
    QuotefallGeneralSetSolvedLettersStatus(2, 0, 0, 0, Packs::QUOTEFALLS7);
    AnswerAll();
    EXPECT_THAT(heard.Take(), ElementsAre("popup 43"));
}

TEST_F(Play, TrophyWordsAndStatistics) {
    TextDataCreator::comp().trophydata[4].word = "APE";
    Visit(Packs::RARURIZ1);
    NumberOfWordsFound = 1;
    SetStatsForAFoundWord("APE", true);
    SetStatsForAFoundWord("APE", true);
    SetStatsForAFoundWord("MARSHMALLOW", false);

    // APE is found twice, but the log holds a single trophy with its 20 coins. The statistics
    // below do count both finds.
    EXPECT_THAT(heard.Take(), ElementsAre("quest 19", "popup 2", "quest 8", "coins 20"));
    EXPECT_EQ(Coins, 135);
    EXPECT_EQ(LastTrophyFound, 4);
    EXPECT_EQ(sessionState.lessonUserData[2], 1);
    EXPECT_THAT((std::array{HowMany3LetterWords, HowMany11LetterWords, HowManyWordsStartA, HowManyWordsEndE}),
                ElementsAre(2, 1, 2, 2));
}

TEST_F(Play, CodewordLettersCarryTheirMarks) {
    constexpr Packs pack = Packs::CODEWORDS9;
    // The first argument is the puzzle, the second the number in the grid and the third the letter
    // from 1 to 26, with a mark added on top. Letter 27 is refused.
    SetCodewordsGeneralSolvedLettersStatus(1, 5, 3 + MarkLocked, pack);
    SetCodewordsGeneralSolvedLettersStatus(1, 6, 4 + MarkWrong, pack);
    SetCodewordsGeneralSolvedLettersStatus(1, 7, 27, pack);
    // Numbers run from 0 to 25, so 26 is one past the end of puzzle 0. It must not spill into
    // puzzle 1, which is why the count below stays at 2.
    SetCodewordsGeneralSolvedLettersStatus(0, 26, 1, pack);
    EXPECT_EQ(LettersAssigned(1, pack), 2);
    // The letter queries count from 0 and the stored letters from 1, so 2 here means the locked 3
    // set above. In the same way, clearing letter 3 below removes the stored 4 along with its
    // wrong mark.
    EXPECT_TRUE(IsThisCodewordGeneralLetterLocked(1, 2, pack));
    EXPECT_FALSE(IsThisCodewordGeneralLetterLocked(1, 9, pack));
    EXPECT_TRUE(GetCodewordsGeneralSolvedLettersWrongStatus(1, 6, pack));

    ClearCodewordGeneralLetterUsed(1, 3, pack);
    EXPECT_FALSE(HasCodewordGeneralLetterBeenUsed(1, 3, pack));
    EXPECT_FALSE(GetCodewordsGeneralSolvedLettersWrongStatus(1, 6, pack));
}

TEST_F(Play, APaidCrypticClueAlternatesItsWording) {
    TextDataCreator::comp().Crypticpuzzledata[3] = {.numdownclues = 2, .downclues = {"1.Other", "2.Tricky"}};
    TextDataCreator::comp().CrypticAltpuzzledata[3] = {.numdownclues = 2,
                                                       .downclues = {"1.Other", "2.Plain"}};
    Visit(Packs::BRITISHCRYPTICS1, 3);
    SetLastClueSelectedData(false, 2);
    // Asking twice shows that the wording does not alternate until the clue is paid for.
    for (int shown = 0; shown < 2; ++shown)
        EXPECT_EQ(TextDataCreator::getDownClueFromClueNumber(3, 2), "Tricky");

    SetPaidForSimple();
    // Paying shows the plain wording at once, and the next request gives the cryptic one again.
    // The leading "2." is cut from both.
    EXPECT_EQ(heard.title, "Plain");
    EXPECT_EQ(TextDataCreator::getDownClueFromClueNumber(3, 2), "Tricky");
    ShowCrypticOrSimple(3, 0, 1);
    EXPECT_FALSE(HasPlayerPaidForSimpleClue());
}

TEST_F(Play, TheFirstSectionOpensItsNeighboursInRings) {
    Visit(Packs::RARURIZ1, FirstSection);
    EXPECT_FALSE(OnlyLockedSectionsAvailable());
    OpenRarurizsAfterFirstPuzzle();
    EXPECT_FALSE(AreFirstNewPuzzlesOpen());

    Configure("InitialOpenedPuzzles\t7");
    OpenRarurizsAfterFirstPuzzle();
    // The map is 19 sections wide, so around 161 the first ring is one step right and left (162,
    // 160) and one row up and down (142, 180).
    EXPECT_THAT(heard.Take(), ElementsAre("opened 162", "opened 160", "opened 142", "opened 180"));
    EXPECT_TRUE(SeeIfOnlyInitialPuzzlesOpen());
    // With all five open sections completed nothing playable is left. Completing 163 as well opens
    // further sections and ends that state.
    for (const int section : {161, 162, 160, 142, 180}) CompleteThisRarurizPuzzle(section, 0);
    EXPECT_FALSE(SeeIfOnlyInitialPuzzlesOpen());
    EXPECT_TRUE(OnlyLockedSectionsAvailable());
    CompleteThisRarurizPuzzle(163, 0);
    EXPECT_FALSE(OnlyLockedSectionsAvailable());

    Configure("InitialOpenedPuzzles\t8");
    // A limit of 8 also opens the diagonal neighbours, 18 or 20 sections away. Only the last four
    // entries are compared, as the log still holds earlier ones.
    OpenRarurizsAfterFirstPuzzle();
    EXPECT_THAT(std::span(heard.calls).last(4),
                ElementsAre("opened 181", "opened 141", "opened 179", "opened 143"));
}

TEST_F(Play, AThemedPuzzleOutsideTheDataStaysLocked) {
    // The themed puzzles run from 0 to 61, so 62 is the first number past the end. A refused
    // opening must not mark anything for saving either.
    for (const int puzzle : {-1, 62, 2500}) {
        EXPECT_FALSE(OpenDTCPuzzle(puzzle));
        EXPECT_TRUE(IsThisDTCPuzzleLocked(puzzle));
    }
    EXPECT_EQ(NeedtoSave, NOSAVENEEDED);
    EXPECT_TRUE(OpenDTCPuzzle(61));
    EXPECT_FALSE(IsThisDTCPuzzleLocked(61));
}

TEST_F(Play, BeatingATowerGoesChapterByChapterAndRevealsTheNext) {
    BeatSingleTowerPack(Packs::TOWER2);
    EXPECT_EQ(StatusOf(Packs::TOWER2, 19), StatusComplete);
    // As a 32-bit number, -1 has every bit set, so the whole of this key reads as solved.
    EXPECT_EQ(prefs::GetInt("tower2gridbitwiseA19"), -1);
    // With the call above, this makes 99 of the tower's 100 puzzles. The last chapter is reached,
    // but the tower is not yet beaten.
    for (int puzzle = 1; puzzle < 99; ++puzzle) BeatSingleTowerPack(Packs::TOWER2);
    EXPECT_EQ(GetTowerChapterOn(Packs::TOWER2), 5);
    EXPECT_FALSE(GetIsTowerBeaten(Packs::TOWER2));

    BeatSingleTowerPack(Packs::TOWER2);
    EXPECT_FALSE(WillNextPackBeVisibleAfterAnim(Packs::TOWER2));
    // Beating the tower is not enough to reveal the next pack: its medal animation has to be the
    // one in progress, and IsNextPackVisible waits until that animation is recorded as shown.
    packState.ShowPackMedalAnimWhichPack = FindPackNum(Packs::TOWER2);
    EXPECT_TRUE(WillNextPackBeVisibleAfterAnim(Packs::TOWER2));
    EXPECT_FALSE(IsNextPackVisible(Packs::TOWER2));
    SetTowerCompleteAnimShown(Packs::TOWER2);
    EXPECT_TRUE(IsNextPackVisible(Packs::TOWER2));
    EXPECT_EQ(packState.puzzleplaying, Packs::NONE);
    EXPECT_EQ(GetTotalNumberOfPuzzles(), 7 * 361 + 74 * 100 + 15);
}

}  // namespace
