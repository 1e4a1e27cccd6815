/*
 * Checks that crossword packs are read from text files into the store and come back through the
 * getters the game uses. A test typically ships files, runs a pack's setup function and calls
 * Play, which writes the active pack, puzzle and map position into the shared packState and
 * playState. The getters take their pack from there, so loading and Play must come before the
 * expectations. Letters are addressed by their index in the pack's whole map, but clue squares by
 * their index within the puzzle in play.
 */
#include <thread>

#include "data/data_test.h"
#include "data/packs.h"
#include "data/store/loaders.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "progress/cryptic_clues.h"
#include "progress/puzzle_tables.h"

namespace {

using namespace TextDataCreator;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Crosswords : public DataTest {
protected:
    // A small crossword as the given puzzle, with empty puzzles before it.
    static std::string Crossword(int width, int puzzle, int column, int row) {
        // The number of empty ACROSS and DOWN pairs sets the puzzle's index, while column and row
        // set its place on the map; the two are independent. An empty cell, a clue numbered
        // without a dot and a line that is no record must not disturb the clues around them.
        return GridRows("ANSWERGRID", width, {"cat", "o*o", "wet"}, column, row) +
               GridRows("BLANKGRID", width, {"A-B", "-*-", "L--"}, column, row) +
               Repeat("ACROSS\t0\nDOWN\t0\n", puzzle) +
               "ACROSS\t2\t1.Pet\t\t12 Damp\nnot a record\nDOWN\t2\t1.Milker\t2.Small child\n";
    }

    // The rows hold two puzzles of 13 squares, so a picture at column 23 fills columns 10 to 12 of
    // puzzle 1. CAT and COW are typed T there, WET and TOT are typed N. Puzzles 1 and 2 share a
    // date, and the last date has no year.
    void LoadThemedDailies() {
        Ship("ZEVK_DTC", GridRows("ANSWERGRID", 26, {"cat", "o*o", "wet", "***"}, 23) +
                             GridRows("BLANKGRID", 26, {"A-B", "-*-", "C--"}, 23) +
                             Records("DATE", {"14-3-27", "15-03-27", "15-3-27", "16-3"}) +
                             Records("TITLE", {"Rivers", "Farmyard"}) +
                             Records("ACROSS", {"0", "2\t1.Pet\t3.Damp", "0", "0"}) +
                             Records("ATYPES", {"0", "2\tT\tN"}) +
                             Records("DOWN", {"0", "2\t1.Milker\t2.Small child", "0", "0"}) +
                             Records("DTYPES", {"0", "2\tT\tN"}) + "NUMBEROFPUZZLES\t4\n");
        setupDailyThemedCrosswordPuzzles();
    }
};

TEST_F(Crosswords, EveryFamilyFindsASectionInItsOwnSlotAndMap) {
    const struct {
        Packs pack;
        const char* file;
        void (*load)();
        // Squares in one row of the whole map; divided by side it gives the puzzles in a row, as
        // in 209 / 11 = 19.
        int width;
        int side;
    } families[] = {
        {Packs::RARURIZ7, "pack", [] { setupRaruriz("pack", Packs::RARURIZ7); }, 209, 11},
        {Packs::DAILYDIAMOND12, "pack", [] { setupNEWDailyDiamondPuzzles("pack", Packs::DAILYDIAMOND12); },
         110, 11},
        {Packs::TOWER3, "pack", [] { setupTowerPuzzles("pack", Packs::TOWER3); }, 117, 13},
        {Packs::BRITISHCRYPTICS1, "ZEVK_CrypticPuzzles", setupCrypticPuzzles, 130, 13},
        {Packs::DTC, "ZEVK_DTC", setupDailyThemedCrosswordPuzzles, 650, 13},
    };
    for (const auto& [pack, file, load, width, side] : families) {
        SCOPED_TRACE(ToInt(pack));
        // The third puzzle of the second row when the map is counted row by row, 19 + 2 = 21 at
        // width 209. Play names the same place as column 2, row 1.
        const int puzzle = width / side + 2;
        Ship(file, Crossword(width, puzzle, 2 * side, side));
        load();
        Play(pack, puzzle, 2, 1);

        // At width 209 this is 11 * 209 + 22 = 2321.
        const int topLeft = side * width + 2 * side;
        EXPECT_EQ(getLetter(topLeft), 'C');
        EXPECT_EQ(getLetter(topLeft + width + 1), '*');
        EXPECT_EQ(getLetter(-1), 'A');
        EXPECT_EQ(getGridShapeCharacter(1'000'000), '-');
        EXPECT_EQ(GetCurrentClueNumber(2), 'B');
        // L opens the third row of the picture, so the result is two rows down within the puzzle,
        // without the map offset that getLetter takes.
        EXPECT_EQ(GetStartXYPosForClueNumber('L'), 2 * side);
        EXPECT_EQ(GetStartXYPosForClueNumber('C'), -1);
        EXPECT_EQ(GetLastClueInPuzzle(), 'L');
        EXPECT_EQ(getAcrossClueFromClueNumber(puzzle, 1), "Pet");
        EXPECT_EQ(getAcrossClueFromClueNumber(puzzle, 12), "Damp");
        EXPECT_EQ(getAcrossClueFromClueNumber(puzzle, 2), "ERROR");
        EXPECT_EQ(getDownClueFromClueNumber(puzzle, 2), "Small child");
        EXPECT_EQ(getDownClueFromClueNumber(-1, 2), "ERROR");
        EXPECT_EQ(getNumWords(puzzle), 4);
        EXPECT_EQ(getName(puzzle), "1.Pet");
    }
    // Puzzle 11 was filled in TOWER3 above (117 / 13 + 2), so a count of 0 shows that TOWER2 has a
    // slot of its own.
    Play(Packs::TOWER2);
    EXPECT_EQ(getNumWords(11), 0);
}

TEST_F(Crosswords, ModesWithoutCluesGiveTheirFallbacks) {
    Play(Packs::CODEWORDS1);
    EXPECT_EQ(GetCurrentClueNumber(0), 0);
    EXPECT_EQ(GetLastClueInPuzzle(), 0);
    EXPECT_EQ(getNumWords(0), 1);
    EXPECT_EQ(getAcrossClueFromClueNumber(0, 1), "ERROR");
    Play(Packs::JIGSAW);
    EXPECT_EQ(getLetter(0), 'A');
    EXPECT_EQ(getGridShapeCharacter(0), '-');
}

TEST_F(Crosswords, APaidCrypticClueShowsTheSimpleWordingAtTheSameIndex) {
    Ship("ZEVK_CrypticPuzzles",
         Crossword(130, 0, 0, 0) + "ALTACROSS\t2\t1.Feline\t12 Moist\nALTDOWN\t2\t1.Cattle\t7.Toddler\n");
    setupCrypticPuzzles();
    Play(Packs::BRITISHCRYPTICS1);
    // Slot 21 belongs to the second down clue of puzzle 0. The two second clues are numbered 2 and
    // 7, so the simple wording can be matched by index but not by number.
    PlayerProgress::CrypticPaidForSimple[20 + 1] = 1;

    // Once paid for, repeated calls give both wordings; the matcher leaves open which comes first.
    const std::vector<std::string> inTurn{getDownClueFromClueNumber(0, 2), getDownClueFromClueNumber(0, 2)};
    EXPECT_THAT(inTurn, UnorderedElementsAre("Small child", "Toddler"));
    EXPECT_EQ(getAcrossClueFromClueNumber(0, 12), "Damp");
}

TEST_F(Crosswords, TheWholeWordCountCoversPastDailiesAndKeepsTheActivePack) {
    Ship("pack", Crossword(117, 359, 0, 0));
    setupTowerPuzzles("pack", Packs::TOWER10);
    LoadThemedDailies();
    Play(Packs::CODEWORDS2);
    EXPECT_EQ(getWholeNumberOfWords(), 4 + 4 + 7000);
    // The getters read packState, so a count that left another pack active would send the next
    // reads to the wrong puzzles.
    EXPECT_EQ(packState.puzzleplaying, Packs::CODEWORDS2);
}

TEST_F(Crosswords, ThemedDailiesAreFoundByDate) {
    LoadThemedDailies();
    // Puzzle 1 is written 15-03-27 and puzzle 2 15-3-27: a leading zero makes no difference and
    // the first match wins. The same day a century later must not match the two-digit year.
    EXPECT_EQ(GETDTCPuzzleForThisDate(15, 3, 2027), 1);
    EXPECT_EQ(GETDTCPuzzleForThisDate(15, 3, 2127), -1);
    EXPECT_EQ(GetDTCTitleString(1), "Farmyard");
    EXPECT_EQ(GetDTCTitleString(-1), "");
    EXPECT_EQ(HowManyDTCPuzzlesUptoAndIncludingThisDate(), 2);
    engine::SimulateWallClock(engine::DateTime(2027, 3, 16));
    // The result is 0 although three puzzles are dated before this day, so it is no plain count of
    // earlier dates.
    EXPECT_EQ(HowManyDTCPuzzlesUptoAndIncludingThisDate(), 0);
}

TEST_F(Crosswords, AThemedWordLightsUpOnlyOnceItIsSolved) {
    LoadThemedDailies();
    Play(Packs::DTC, 1);
    // Squares stay solved from one call to the next. The map is 650 wide, so squares 23, 673 and
    // 1323 lie below one another and are 10, 23 and 36 within puzzle 1.
    const auto solve = [](std::initializer_list<int> squares) {
        for (int square : squares) PlayerProgress::DTCSolvedGridStatus[square] = 1;
        DTCsetupcharinthemedwordflags();
        std::vector<int> lit;
        for (int index = 0; index < 169; ++index) {
            if (DTCIsThisLetterInThemedWord(index)) lit.push_back(index);
        }
        return lit;
    };
    // CAT still lacks square 25, and WET is complete but not themed.
    EXPECT_THAT(solve({23, 24, 1323, 1324, 1325}), testing::IsEmpty());
    EXPECT_THAT(solve({25}), UnorderedElementsAre(10, 11, 12));
    // Square 673 completes COW, whose other squares were solved as parts of CAT and WET.
    EXPECT_THAT(solve({673}), UnorderedElementsAre(10, 11, 12, 23, 36));
}

TEST_F(Crosswords, BadContentIsReportedByLineAndStaysInsideItsPack) {
    Ship("broken",
         "ANSWERGRID\tshort\n"
         "ACROSS\t21" +
             Repeat("\t1.Clue", 21) +
             "\n"
             "DOWN\t3\t1.Only one\n"
             "TOKENCOST\t4\tfive\n"
             "NUMBEROFPUZZLES\t50\n" +
             Repeat("ANSWERGRID\t" + std::string(115, 'x') + "\n", 110));
    setupNEWDailyDiamondPuzzles("broken", Packs::DAILYDIAMOND1);
    setupTowerPuzzles("absent", Packs::TOWER1);
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("broken line 1:"), HasSubstr("broken line 2:"),
                                                   HasSubstr("broken line 3:"), HasSubstr("broken line 4:"),
                                                   HasSubstr("broken line 5:"), HasSubstr("broken line 115:"),
                                                   HasSubstr("absent")));

    Play(Packs::DAILYDIAMOND1);
    EXPECT_EQ(getLetter(4), 'T');
    EXPECT_EQ(getLetter(5), '*');
    // The last square, 110 * 110 - 1. The five extra characters of each long row are dropped
    // without an error.
    EXPECT_EQ(getLetter(12099), 'X');
    EXPECT_EQ(getNumWords(0), 21);
    EXPECT_EQ(getTokenCost(0), 4);
    EXPECT_EQ(getTokenCost(1), 0);
    EXPECT_EQ(comp().NumberOfNEWDailyDiamondPuzzles, 1);
    Play(Packs::DAILYDIAMOND2);
    // The surplus row must not spill into the next pack's map.
    EXPECT_NE(getLetter(0), 'X');
}

// The boot reads the puzzle files on a thread of its own: the store that it fills must be the one that the
// main thread would have read, and the game's own store and log are not touched until it is used.
TEST_F(Crosswords, PuzzlesReadOnAnotherThreadAreTheSameAndTellTheirErrorsWhenUsed) {
    Ship("ZEVK_Puzzle", Crossword(209, 2, 11, 0) + "TOKENCOST\t4\tfive\n");
    Ship("ZEVK_CrypticPuzzles", Crossword(130, 1, 0, 13));
    const auto seen = [] {
        std::vector<std::string> facts;
        Play(Packs::RARURIZ1, 2, 1, 0);
        facts.push_back(getAcrossClueFromClueNumber(2, 12));
        facts.push_back(std::string(1, getLetter(11)) + getLetter(12));
        facts.push_back(std::to_string(getTokenCost(1)));
        Play(Packs::BRITISHCRYPTICS1, 1, 0, 1);
        facts.push_back(getDownClueFromClueNumber(1, 2));
        return facts;
    };
    // This load on the main thread is the reference for the threaded one. TakeErrors must run
    // before the second load, or the two sets of errors would mix.
    LoadAllPuzzles();
    const std::vector<std::string> errors = TakeErrors();
    const std::vector<std::string> facts = seen();
    ASSERT_THAT(facts, testing::ElementsAre("Damp", "CA", "0", "Small child"));
    ASSERT_THAT(errors, testing::Contains(HasSubstr("ZEVK_Puzzle line")));

    Start();
    ReadPuzzles read;
    // The files are found in the capture, which runs on the main thread, so the worker does
    // nothing but read. The join ends all its writes to read before the main thread looks at it.
    std::thread([&read, files = FindPuzzleFiles()]() mutable {
        read = ReadAllPuzzles(std::move(files));
    }).join();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Play(Packs::RARURIZ1, 2, 1, 0);
    // Still the empty store that Start left, since the result waits in read until UseReadPuzzles.
    EXPECT_EQ(getLetter(11), 0);

    UseReadPuzzles(std::move(read));
    EXPECT_EQ(TakeErrors(), errors);
    EXPECT_EQ(seen(), facts);
}

TEST_F(Crosswords, TheOldDailyDiamondHasItsOwnGridAndCount) {
    // The later NUMBEROFPUZZLES line wins, so the count is 2 and not 3.
    Ship("ZEVK_DailyDiamonds", Crossword(209, 2, 22, 0) + "NUMBEROFPUZZLES\t3\nNUMBEROFPUZZLES\t2\n");
    setupDailyDiamonds();
    Play(Packs::OLDDAILYDIAMOND);
    EXPECT_EQ(getLetter(2 * 209 + 22), 'W');
    EXPECT_EQ(getNumWords(2), 4);
    EXPECT_EQ(comp().NumberOfDailyDiamondPuzzles, 2);
}

}  // namespace
