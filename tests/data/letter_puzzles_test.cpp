/*
 * Checks the packs built on letters rather than crossword clues: codewords, quotefalls, word
 * slides, seven words, cryptograms, daily words and climber clues. Each test writes a small pack
 * file, loads it with the family's setup function and reads it back through the getters, some of
 * which depend on the pack and puzzle that Play selected. Player progress lives in flat arrays
 * indexed by pack, puzzle and cell, so several tests spell that index out. Bad indexes and
 * malformed text must give fixed fallbacks.
 */
#include "data/data_test.h"
#include "data/event_state.h"
#include "data/packs.h"
#include "progress/daily_modes.h"
#include "progress/letter_states.h"
#include "progress/puzzle_tables.h"

namespace {

using namespace TextDataCreator;
using testing::ElementsAre;
using LetterPuzzles = DataTest;

TEST_F(LetterPuzzles, ACodewordsGivenLettersAreLockedAtTheirNumbers) {
    const Packs pack = Packs::CODEWORDS10;
    Ship("pack", GridRows("ANSWERGRID", 110, {"Za"}) + GridRows("BLANKGRID", 110, {"AZ"}) +
                     Records("ANSWERORDER", {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ZYXWVUTSRQPONMLKJIHGFEDCBA"}) +
                     Records("CLUELETTERS", {"XYZ", "ABY"}));
    setupCodewordPuzzles("pack", pack);
    Play(pack);
    // A codeword's letter keeps the case of the file, where a crossword's is raised to a capital.
    EXPECT_EQ(getLetter(1), 'a');
    EXPECT_EQ(getGridShapeCharacter(1), 'Z');
    // Numbers count from 0, so number 2 of the second order, ZYX and so on, is X.
    EXPECT_EQ(CodewordsGeneralGetLetterAtNumber(1, 2, pack), 'X');

    CodewordsGeneralSetupClueLetters(1, pack);
    // Each pack has 2600 states, 26 for each of 100 puzzles: the tenth pack starts at 9 * 2600 and
    // its puzzle 1 at 26 more. A given letter is stored as 128 plus its place in the alphabet.
    // Number 25 stands for A, hence 128 + 1; number 1 is Y, hence 128 + 25; number 0 is Z, which
    // is not given.
    const auto* states = &PlayerProgress::CodewordsSolvedLettersStatus[9 * 2600 + 26];
    EXPECT_EQ(states[25], 128 + 1);
    EXPECT_EQ(states[1], 128 + 25);
    EXPECT_EQ(states[0], 0);
}

TEST_F(LetterPuzzles, AQuotefallReadsBackAsSentences) {
    const Packs pack = Packs::QUOTEFALLS11;
    // A puzzle takes five rows of 15, so starting at row 5 makes this puzzle 1. Its map begins at
    // square 75.
    Ship("pack",
         Records("AUTHOR", {"Nobody", "A. Writer"}) +
             GridRows("ANSWERGRID", 15,
                      {"WELL,*SAID*SO*I", "IN*TIME.*", "**I*RAN.*IT*DID", "END,*I'M*TOLD", ""}, 0, 5) +
             Repeat("CLUELETTERS\tAB&&&&&&&&&&&&&\n", 10));
    setupQuotefallPuzzles("pack", pack);
    Play(pack);
    EXPECT_EQ(GetQuoteFallsQuote(1), "Well, said so I in time. I ran. It did end, I'm told");
    EXPECT_EQ(GetQuoteFallAuthorGeneral(1, pack), "A. Writer");
    EXPECT_EQ(GetQuoteFallAuthorGeneral(2, pack), "ERROR");
    EXPECT_EQ(QuotefallsGeneralGetLetterAtNumber(1, 16, pack), 'N');
    EXPECT_EQ(GetSizeOfQuoteFallsGeneralPuzzle(1, pack), 10);
    EXPECT_EQ(getQuotefallGeneralClueLetter(76, pack), 'B');
    // The file's & is given back as a star.
    EXPECT_EQ(getQuotefallGeneralClueLetter(77, pack), '*');
    // 100 puzzles of 75 squares end at 7499, so this is the first index outside.
    EXPECT_EQ(getQuotefallGeneralClueLetter(7500, pack), 'A');
    EXPECT_EQ(getQuotefallGeneralClueLetter(76, Packs::CODEWORDS1), 0);
}

TEST_F(LetterPuzzles, WordSlideLettersComeFromTopThenBottomThenTheSides) {
    const Packs pack = Packs::WORDSLIDE2;
    // Eight rows of 8 make puzzle 0, so puzzle 1 starts at 64. The border holds the letters to
    // slide in, and the inner 6 by 6 cells hold the answer.
    Ship("pack",
         Repeat("ROW\t--------\n", 8) + Records("ROW", {"-e------", "ee&&&&&-", "-e&&&&&-", "ee&&&&tt",
                                                        "-q&&&&&-", "-&&&&&&-", "-&&&&&&-", "-e------"}));
    setupWordSlidePuzzles("pack", pack);
    Play(pack, 1);
    // The letters among the inner cells: three E, one Q and one T.
    EXPECT_EQ(GetSizeOfWordSlideGeneralPuzzle(1), 5);
    EXPECT_EQ(getLetter(64 + 9), 'E');
    EXPECT_EQ(getWordSlideGeneralClueLetter(64 + 9, pack), ' ');
    EXPECT_EQ(getWordSlideGeneralClueLetter(64 + 10, pack), '*');
    EXPECT_EQ(getWordSlideGeneralClueLetter(64 + 57, pack), 'E');

    // Gives the border square that feeds an inner cell, as an index into the 8 by 8 board, or 0 if
    // there is none.
    const auto source = [=](int x, int y) { return WordSlideGeneralFindSolvedLetterForACell(1, x, y, pack); };
    // The three E cells of the first column take the top square 1, then the bottom 7 * 8 + 1 = 57,
    // then the left end of their row, 3 * 8 = 24. The T takes the right end, 31. Q has no match on
    // the border, and column 6 is off the grid.
    EXPECT_THAT(
        (std::array{source(0, 0), source(0, 1), source(0, 2), source(5, 2), source(0, 3), source(6, 0)}),
        ElementsAre(1, 57, 24, 31, 0, 0));

    EXPECT_TRUE(WordSlideGeneralIsAnswerWrong(1, 6));
    // 3600 cells for each pack, 36 for each puzzle: this is cell 6 of puzzle 1 in the second pack,
    // the first cell of its second row. It must hold 57, the source found above.
    PlayerProgress::WordslideSolvedLettersStatus[3600 + 36 + 6] = 57;
    EXPECT_FALSE(WordSlideGeneralIsAnswerWrong(1, 6));
}

class SevenWords : public DataTest {
protected:
    // The seven answers stay the same and only the tiles vary, so a result depends on how the
    // letters are cut up.
    void Load(const std::string& tiles) {
        Ship("pack",
             Repeat("CLUES\tA clue\n", 7) +
                 Records("ANSWERS", {"CART", "CAMEL", "BOXING", "DUSKY", "WHIZZ", "JUMPED", "FOVEA"}) +
                 Records("TILES", {tiles}));
        setupSevenWordsPuzzles("pack", pack);
    }

    // Reads the tiles that the last run of the solver gave to a word, so the solver must run
    // first. A negative tile ends the word.
    static std::vector<int> TilesOf(int word) {
        std::vector<int> tiles;
        for (int place = 0; SevenWordsGetTileUsedForWord(word, place) >= 0; ++place)
            tiles.push_back(SevenWordsGetTileUsedForWord(word, place));
        return tiles;
    }

    const Packs pack = Packs::SEVENWORDS2;
};

TEST_F(SevenWords, TheSolverGivesUpATileThatALaterWordNeeds) {
    // CART could be CA + R + T, but CAMEL needs the CA.
    Load("CA*R*T*C*A*MEL*BO*XI*NG*DU*SKY*WH*IZ*Z*JU*MP*ED*FO*VE**A");
    EXPECT_EQ(DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(0, pack), 20);
    // The tiles of each word must spell its answer in order, and no tile may serve two words. The
    // empty tile between the two stars near the end is not counted, which leaves the 20 that the
    // solver returns.
    std::vector<int> used;
    for (int word = 0; word < 7; ++word) {
        std::string spelt;
        for (int tile : TilesOf(word)) {
            spelt += GetSevenWordsTile(tile);
            EXPECT_THAT(used, testing::Not(testing::Contains(tile)));
            used.push_back(tile);
        }
        EXPECT_EQ(spelt, GetSevenWordsGeneralAnswer(0, word, PatternWhole, pack));
    }

    Load("CA*RT*C*ART*MEL*B*O*XI*NG*DU*SKY*WH*IZ*Z*JU*MP*ED*FO*VE*A");
    EXPECT_EQ(DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(0, pack), -1)
        << "RT or ART is left over";

    Load("CA*C*ART*MEL*B*O*XI*NG*DU*SK*Y*WH*IZ*Z*JU*MP*ED*FO*VE*A");
    EXPECT_EQ(DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(0, pack), 20);
    // CART must be C + ART, because CA + MEL is then CAMEL and all 20 tiles are used.
    EXPECT_THAT(TilesOf(0), ElementsAre(1, 2));
}

TEST_F(SevenWords, AWholeWordOnOneTileOrTooFewTilesHaveNoSolution) {
    // There are 20 tiles here too, and their letters fit the answers exactly, so CART on a single
    // tile is the sole reason to refuse.
    Load("CART*CA*MEL*B*O*XI*N*G*DU*SK*Y*WH*IZ*Z*JU*MP*ED*FO*VE*A");
    EXPECT_EQ(DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(0, pack), -1);
    Load("CA*RT");
    EXPECT_EQ(DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(0, pack), -1);
    // The second load has two tiles, so index 2 is past the end.
    EXPECT_EQ(GetSevenWordsTile(2), "");
}

TEST_F(SevenWords, HintsShowPartsOfTheAnswer) {
    Load("CA");
    // The length of the answer, CAMEL, is added to the clue.
    EXPECT_EQ(GetSevenWordsGeneralClue(0, 1, pack), "A clue (5)");
    EXPECT_EQ(GetSevenWordsGeneralClue(100, 0, pack), "");
    EXPECT_EQ(GetSevenWordsGeneralAnswer(0, 1, PatternHidden, pack), "-----");
    EXPECT_EQ(GetSevenWordsGeneralAnswer(0, 1, PatternFirstLetter, pack), "C----");
    EXPECT_EQ(GetSevenWordsGeneralAnswer(0, 1, PatternEveryOtherLetter, pack), "C-M-L");
}

TEST_F(LetterPuzzles, ACryptogramIsLaidOutInRowsWithItsGivenLettersSolved) {
    const Packs pack = Packs::CRYPTOGRAMS3;
    Ship(
        "pack",
        "PUZZLE\tLook,<br>thEn you leap.\nCODES\tA07,E12,Z26\nREVEAL\tA. Writer<br><br>Sound advice*spare\n");
    setupCryptogramPuzzles("pack", pack);
    SetUpDataForACryptogramsPuzzle(pack, 0);
    // The one capital gives its letter in every square of that number.
    EXPECT_EQ(std::string(comp().cryptogramsquote.data(), 30), "Look,**********thEn*you*LEap.*");
    // Line breaks and runs of blanks come back as single spaces. The author is the part of REVEAL
    // before the double break, and the message runs from there to the star.
    EXPECT_EQ(GetCryptogramQuote(), "LOOK, THEN YOU LEAP.");
    EXPECT_EQ(GetCryptogramAuthor(), "A. Writer");
    EXPECT_EQ(GetCryptogramReveal(), "Sound advice");
    // Only letters count: 4 + 4 + 3 + 4. The longest line, "then you leap.", has 14 characters on
    // a board row of 15, so the second line starts at square 15.
    EXPECT_EQ(GetSizeOfCryptogramsGeneralPuzzle(), 15);
    EXPECT_EQ(GetCryptoGramPuzzleCappedMaxLineLength(), 14);
    EXPECT_EQ(GetNumberForLetterCryptogramGeneral(4), 12);
    EXPECT_EQ(GetNumberForLetterCryptogramGeneral(25), 26);

    // Must follow the set-up, which lays out the quote. Squares 17 and 25 are the E of "then" and
    // of "leap"; the h at 16 was not given and stays 0.
    CryptogramsGeneralSetupClueLetters(0, pack);
    EXPECT_EQ(PlayerProgress::GetCryptogramsGeneralSolvedLettersStatus(0, 17, pack), 'E');
    EXPECT_EQ(PlayerProgress::GetCryptogramsGeneralSolvedLettersStatus(0, 25, pack), 'E');
    EXPECT_EQ(PlayerProgress::GetCryptogramsGeneralSolvedLettersStatus(0, 16, pack), 0);
}

TEST_F(LetterPuzzles, AMalformedCryptogramStaysOnItsBoard) {
    const Packs pack = Packs::CRYPTOGRAMS1;
    Ship("pack", Records("PUZZLE", {std::string(200, 'a'), Repeat("a<br>", 9) + "<", "café<"}) +
                     Records("CODES", {"z01,B1x,C03,D0"}) + Records("REVEAL", {"Cut off<b"}));
    setupCryptogramPuzzles("pack", pack);
    SetUpDataForACryptogramsPuzzle(pack, 0);
    // The 200 letters are cut off at the board's 75 squares, 5 rows of 15.
    EXPECT_EQ(GetLetterInQuoteForCryptogramGeneral(75), '*');
    EXPECT_EQ(GetCryptogramReveal(), "");
    // Of the four codes only C03 has a capital and two digits; the others leave 0.
    EXPECT_THAT(
        std::vector(&comp().cryptogramsletterequalsnumber[0], &comp().cryptogramsletterequalsnumber[4]),
        ElementsAre(0, 0, 3, 0));
    SetUpDataForACryptogramsPuzzle(pack, 1);
    // Each of the nine lines has one letter and only five rows fit. The line length has a floor of
    // 12, although the longest line is 1.
    EXPECT_EQ(GetSizeOfCryptogramsGeneralPuzzle(), 5);
    EXPECT_EQ(GetCryptoGramPuzzleCappedMaxLineLength(), 12);
    SetUpDataForACryptogramsPuzzle(pack, 2);
    EXPECT_EQ(GetLetterInQuoteForCryptogramGeneral(4), '*');
}

TEST_F(LetterPuzzles, APackOfAnotherFamilyLeavesThePreparedCryptogramAlone) {
    const Packs pack = Packs::CRYPTOGRAMS1;
    Ship("pack", Records("PUZZLE", {"Look then leap", "Wait"}));
    setupCryptogramPuzzles("pack", pack);
    SetUpDataForACryptogramsPuzzle(pack, 1);
    for (const Packs other : {Packs::CODEWORDS1, Packs::TOWER1, Packs::NONE}) {
        SetUpDataForACryptogramsPuzzle(other, 0);
        // The 4 letters of "Wait", the puzzle prepared before the loop.
        EXPECT_EQ(GetSizeOfCryptogramsGeneralPuzzle(), 4) << ToInt(other);
    }
}

TEST_F(LetterPuzzles, TheFullFactHasTheAnswerInItsBlank) {
    // The blank is a bracket that holds dots or a question mark, so "(a city)" is left alone.
    // Without a blank the answer goes at the end, and a closing bracket with no opening one is
    // itself replaced.
    const std::pair<std::string, std::string> facts[] = {
        {"Rome is in (.....).", "Rome is in ITALY."},
        {"Pisa (a city) is in ( ? ) too", "Pisa (a city) is in ITALY too"},
        {"(.....) is a country.", "ITALY is a country."},
        {"Where is Rome?", "Where is Rome? ITALY"},
        {"A)", "AITALY"},
    };
    Play(Packs::FOTD);
    for (const auto& [question, fact] : facts) {
        Ship("ZEVK_FactOfTheDay", "NUMBEROFPUZZLES\t1\nANSWER\tItaly\n" + Records("QUESTION", {question}));
        setupFactOfTheDayPuzzles();
        EXPECT_EQ(getFOTDFullFact(), fact);
    }
}

TEST_F(LetterPuzzles, DailyWordsFollowThePlayersNumberAndSurviveOneOutOfRange) {
    // Three questions are in the file but the count is 2, so number 2 must be refused although it
    // has a row.
    const std::string common = "NUMBEROFPUZZLES\t2\n" +
                               Records("QUESTION", {"First", "Second", "Uncounted"}) +
                               Records("ANSWER", {"one", "pair", "three"});
    Ship("ZEVK_FactOfTheDay",
         common + Records("WRONGANSWER", {"no"}) + Records("EXPLANATION", {"NA", "Because"}));
    Ship("ZEVK_MissingLetters", common + Records("CLUE", {"o_e", "pa_r"}));
    setupFactOfTheDayPuzzles();
    setupMissingLettersPuzzles();

    // The pointer to the player's own number lets one loop drive both modes, which choose their
    // puzzle by it and not by Play's argument.
    const std::tuple<Packs, int*, int (*)()> modes[] = {
        {Packs::FOTD, &PlayerProgress::FactOfTheDayPuzzleNumber, getFOTDAnswerLen},
        {Packs::MISSINGLETTERS, &PlayerProgress::MissingLettersPuzzleNumber, getMissingLettersAnswerLen}};
    for (const auto& [pack, number, length] : modes) {
        Play(pack);
        for (int outside : {-1, 2}) {
            *number = outside;
            EXPECT_EQ(length(), -1);
            EXPECT_EQ(getName(0), "");
            EXPECT_EQ(getLetter(0), 'A');
        }
        *number = 1;
        EXPECT_EQ(length(), 4);
        EXPECT_EQ(getAcrossClueFromClueNumber(0, 1), "Second");
        EXPECT_EQ(getLetter(3), 'R');
        // "pair" ends at index 3, and past the end comes the same A as for a puzzle out of range.
        EXPECT_EQ(getLetter(4), 'A');
    }
    EXPECT_EQ(getMissingLettersClueLetterAtPlace(0), 'P');
    // The loop leaves missing letters in play, and an explanation is given only in the fact mode.
    EXPECT_EQ(getFOTDExplanation(), "");
    Play(Packs::FOTD);
    EXPECT_EQ(getFOTDExplanation(), "Because");
    PlayerProgress::FactOfTheDayPuzzleNumber = 0;
    // Puzzle 0 has the explanation NA, which stands for none.
    EXPECT_EQ(getFOTDExplanation(), "");
}

TEST_F(LetterPuzzles, ClimberCluesCountFromTheEventsFirstClue) {
    Ship("ZEVK_CrosswordClimber", Records("CLUE", {"1\t0\tTOP\tSummit", "4\t2\tROPE\tClimber's aid"}));
    setupCrosswordClimberPuzzles();
    // The event starts at record 1, so clue 0 is ROPE.
    eventState.activeeventspecificdata1 = 1;
    // The file counts columns from 1 and the game from 0, so 4 becomes 3; rows are the same in
    // both.
    EXPECT_EQ(GetCrosswordClimberClueX(0), 3);
    EXPECT_EQ(GetCrosswordClimberClueY(0), 2);
    EXPECT_EQ(GetCrosswordClimberAnswerLength(0), 4);
    EXPECT_EQ(GetCrosswordClimberClue(0), "Climber's aid");
    // Clue -1 would be record 0, which exists, so -2 is the first below the table and 1 the first
    // above it.
    for (int outside : {-2, 1, 9000}) {
        EXPECT_EQ(GetCrosswordClimberClueX(outside), 0);
        EXPECT_EQ(GetCrosswordClimberAnswer(outside), "");
    }
}

}  // namespace
