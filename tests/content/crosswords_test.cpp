/*
 * Rebuilds the answers and numbering of the shipped crosswords from their letters alone, then
 * compares them with what the game's own lookups report. ReadSection turns one grid into answers,
 * CheckSection looks up their clues and hands back the answer set, and the tests compare such sets
 * between neighbours or days through Shared. The readers work on global state:
 * packState.puzzleplaying must name the pack first, and ReadSection then moves playState to the
 * puzzle. The climber test takes another path and rebuilds its boards from stored coordinates.
 */
#include <algorithm>
#include <chrono>
#include <map>

#include "content/content_test.h"
#include "data/play_state.h"

namespace {

using namespace TextDataCreator;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Le;
using testing::Pair;

struct Answer {
    std::string text;
    int number = 0;
    bool across = false;
};

// Reads a section of the active pack as the puzzle screen does, and checks its numbering and symmetry.
std::vector<Answer> ReadSection(int puzzle, int mapColumns) {
    // CurrentWindow takes no arguments, so the position has to be set before it is called. On a
    // map of 19 columns, puzzle 21 gives gridX 2 * 11 = 22 and gridY 1 * 11 = 11.
    playState.validGrids[0] = puzzle;
    playState.gridX = puzzle % mapColumns * 11;
    playState.gridY = puzzle / mapColumns * 11;
    const SectionWindow window = CurrentWindow();
    const int side = window.side;
    // A square outside the window counts as a block, so words can start in row 0 or column 0 and
    // end at the far edge without a special case.
    const auto at = [&](int row, int column) {
        const bool inside = row >= 0 && column >= 0 && row < side && column < side;
        return inside ? getLetter(window.Square(row * side + column)) : blockSquare;
    };
    std::vector<Answer> answers;
    int number = 0;
    for (int square = 0; square < side * side; ++square) {
        const int row = square / side;
        const int column = square % side;
        const size_t before = answers.size();
        // Across comes before down, and a run starts only where the square before it is a block. A
        // block gives an empty text and a lone letter a text of one, so neither becomes an answer.
        // Both directions share number + 1, because number moves on only after this loop.
        for (const int right : {1, 0}) {
            const int down = 1 - right;
            if (at(row - down, column - right) != blockSquare) continue;
            std::string text;
            for (int i = 0; at(row + i * down, column + i * right) != blockSquare; ++i)
                text += at(row + i * down, column + i * right);
            if (text.size() > 1) answers.push_back({text, number + 1, right == 1});
        }
        const bool isBlock = at(row, column) == blockSquare;
        // The first square that starts an answer must show 'A', the second 'B'. The increment runs
        // only in that branch, so other squares leave the count alone.
        const int shape = answers.size() > before ? 'A' + number++ : isBlock ? blockSquare : openSquare;
        EXPECT_EQ(GetCurrentClueNumber(square), shape);
        // The blocks must look the same after a half turn: with a side of 11, row 2, column 3 is
        // paired with row 8, column 7.
        EXPECT_EQ(isBlock, at(side - 1 - row, side - 1 - column) == blockSquare);
    }
    return answers;
}

// Gives the answers of a sound section.
std::set<std::string> CheckSection(int puzzle, int mapColumns, size_t longest) {
    const std::vector<Answer> answers = ReadSection(puzzle, mapColumns);
    std::set<std::string> texts;
    for (const Answer& answer : answers) {
        const std::string clue = answer.across ? getAcrossClueFromClueNumber(puzzle, answer.number)
                                               : getDownClueFromClueNumber(puzzle, answer.number);
        EXPECT_TRUE(clue != "ERROR" && !clue.empty() && clue.size() <= 72) << answer.text << ": " << clue;
        // ReadSection also collects runs of two letters, so that they fail here instead of being
        // passed over.
        EXPECT_TRUE(answer.text.size() >= 3 && answer.text.size() <= longest) << answer.text;
        EXPECT_TRUE(texts.insert(answer.text).second) << answer.text;
    }
    EXPECT_EQ(getNumWords(puzzle), std::ssize(answers));
    return texts;
}

std::vector<std::string> Shared(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::vector<std::string> shared;
    // Both ranges must be sorted for set_intersection, which std::set guarantees.
    std::ranges::set_intersection(a, b, std::back_inserter(shared));
    return shared;
}

TEST_F(ContentTest, CrosswordPacksAreFullCluedAndVaried) {
    for (const PackFamily family :
         {PackFamily::Raruriz, PackFamily::Tower, PackFamily::DailyDiamond, PackFamily::Cryptic}) {
        const int columns = FamilyInfo(family).mapColumns;
        std::vector<std::set<std::string>> sections;
        std::map<std::string, int> uses;
        ForEachPuzzle(family, [&](Packs, int puzzle) {
            // Puzzle 0 marks the start of another pack. Clearing here keeps sections[puzzle] in
            // step with the puzzle number, and makes the limit of six uses apply to each pack by
            // itself.
            if (puzzle == 0) {
                sections.clear();
                uses.clear();
            }
            const auto& answers =
                sections.emplace_back(CheckSection(puzzle, columns, family == PackFamily::Cryptic ? 13 : 11));
            EXPECT_EQ(answers.empty(),
                      family == PackFamily::Tower && getTowerChapterNumberFromPuzzleNumber(puzzle) == 0);
            for (const std::string& answer : answers) EXPECT_LE(++uses[answer], 6) << answer;
            // The first column has no left neighbour and the first row none above. With 19
            // columns, puzzle 19 is compared with puzzle 0 only, and puzzle 20 with 19 and 1.
            if (puzzle % columns > 0) {
                EXPECT_THAT(Shared(answers, sections[puzzle - 1]), IsEmpty());
            }
            if (puzzle >= columns) {
                EXPECT_THAT(Shared(answers, sections[puzzle - columns]), IsEmpty());
            }
        });
    }
}

TEST_F(ContentTest, EveryPuzzleHasAPriceAndAReward) {
    for (const PackFamilyInfo& info : packFamilies) {
        ForEachPuzzle(info.family, [](Packs, int puzzle) {
            EXPECT_GE(getTokenCost(puzzle), 2);
            EXPECT_GE(getSectionReward(puzzle), 1);
        });
    }
    EXPECT_THAT(store().questRewards, Each(testing::Gt(0)));
}

TEST_F(ContentTest, TheTowerHasAHundredPuzzlesInItsLowestTwentyRows) {
    const auto& chapters = store().towerchapters;
    // Chapter 0 marks a square of the tower without a crossword, so 180 entries with 80 zeros
    // leave 100 puzzles.
    EXPECT_EQ(std::count(chapters.begin(), chapters.begin() + 180, 0), 80);
    EXPECT_EQ(std::count(chapters.begin() + 180, chapters.end(), 0), 180);
    EXPECT_EQ(chapters[4], 1);
}

TEST_F(ContentTest, EveryTrophyWordIsInItsSection) {
    // No ForEachPuzzle runs here, so the pack that CheckSection reads is chosen by hand.
    packState.puzzleplaying = Packs::RARURIZ1;
    for (const trophyData& trophy : store().trophydata) {
        EXPECT_THAT(CheckSection(trophy.puzzlenum, 19, 11), Contains(std::string(trophy.word)));
        EXPECT_EQ(IsWordATrophyWord(trophy.word), trophy.trophynum);
    }
}

TEST_F(ContentTest, EveryDayHasAThemedCrossword) {
    using namespace std::chrono;
    packState.puzzleplaying = Packs::DTC;
    ASSERT_EQ(store().NumberOfDTCPuzzles, 2496);
    std::set<std::string> yesterday;
    for (int day = 0; day < store().NumberOfDTCPuzzles && !HasFailure(); ++day) {
        SCOPED_TRACE(day);
        // Calendar arithmetic on sys_days takes care of month lengths and leap years: day 31 is 1
        // February 2026, and day 2495, the last, is 31 October 2032.
        const year_month_day date = sys_days(2026y / January / 1) + days(day);
        EXPECT_EQ(GETDTCPuzzleForThisDate(unsigned(date.day()), unsigned(date.month()), int(date.year())),
                  day);
        const std::set<std::string> answers = CheckSection(day, 50, 13);
        // std::exchange hands over the previous day's answers while storing today's. On day 0 it
        // hands over an empty set, which shares nothing.
        EXPECT_THAT(Shared(answers, std::exchange(yesterday, answers)), IsEmpty());
        const dtcpuzzleData& puzzle = store().DTCpuzzledata[day];
        EXPECT_GE(std::ranges::count(puzzle.acrosscluesthemed, true) +
                      std::ranges::count(puzzle.downcluesthemed, true),
                  4);
    }
}

TEST_F(ContentTest, ClimberCluesCrossOnlyTheirNeighbours) {
    ASSERT_EQ(store().climberCluesLoaded, 8000);
    // By row and column: the letter, and the last clue to cover it.
    std::map<std::pair<int, int>, std::pair<char, int>> board;
    for (int clue = 0; clue < 8000 && !HasFailure(); ++clue) {
        SCOPED_TRACE(clue);
        // Each run of 200 clues has a board of its own, so 8000 clues make 40 boards.
        if (clue % 200 == 0) board.clear();
        const std::string_view answer = store().CrossworcClimberAnswer[clue];
        int crossings = 0;
        for (int i = 0; i < std::ssize(answer); ++i) {
            // Even clues run across and odd ones down, so only one of the two coordinates grows
            // with i.
            const int column = store().CrossworcClimberXco[clue] + (clue % 2 == 0 ? i : 0);
            const int row = store().CrossworcClimberYco[clue] + (clue % 2 == 0 ? 0 : i);
            EXPECT_TRUE(column >= 1 && column <= 13);
            if (const auto found = board.find({row, column}); found != board.end()) {
                // A square already filled must hold the same letter and belong to the clue just
                // before this one.
                EXPECT_THAT(found->second, Pair(answer[i], clue - 1));
                ++crossings;
            }
            // Touching is allowed only with this clue's own letters or the previous clue's. The
            // contains test comes first because board[beside] would insert a missing square.
            for (const std::pair<int, int>& beside :
                 {std::pair{row - 1, column}, {row, column - 1}, {row, column + 1}})
                EXPECT_TRUE(!board.contains(beside) || board[beside].second >= clue - 1);
            board[{row, column}] = {answer[i], clue};
        }
        EXPECT_EQ(crossings, clue % 200 == 0 ? 0 : 1);
        // Counts the squares last covered by the latest 18 clues, from clue - 17 to clue.
        EXPECT_THAT(
            std::ranges::count_if(board, [clue](const auto& cell) { return cell.second.second > clue - 18; }),
            Le(100));
    }
}

}  // namespace
