/*
 * Checks the shipped tables and configurations for values that hang together across files: table
 * sizes and text names, the spacing of events, token costs against token income, and configured
 * ranges. Rows splits the wanted lines of a file into cells, and Moment reads a time from six of
 * those cells. The configuration tests load each cohort's file before they read values, because
 * ConfigHandler answers from what was loaded last.
 */
#include <algorithm>
#include <chrono>

#include "content/content_test.h"
#include "data/config_handler.h"
#include "data/config_ranges.h"
#include "data/text_handler.h"
#include "engine/text.h"

namespace {

using namespace std::chrono;
using testing::Each;
using testing::SizeIs;
using Row = std::vector<std::string>;

std::vector<Row> Rows(std::string_view file, std::string_view keyword) {
    const std::string text = Data::GetRequiredText(file);
    std::vector<Row> rows;
    for (const std::string_view line : TextUtils::Lines(text, TextUtils::LineFilter::Requiring(keyword))) {
        const std::vector<std::string_view> fields = TextUtils::Fields(line);
        // The fields are views into the local text, so they are copied into strings that outlive
        // it.
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
}

// An event's start is at cell 1 and its end at cell 7.
sys_seconds Moment(const Row& event, size_t cell) {
    // Six cells make a moment, in the order day, month, year, hour, minute, second. std::stoi
    // throws on a cell that does not start with a number, which fails the test.
    const auto part = [&](size_t offset) { return std::stoi(event[cell + offset]); };
    // Cells of 1, 12, 2026, 9, 30, 0 give 09:30 on 1 December 2026.
    return sys_days(year(part(2)) / part(1) / part(0)) + hours(part(3)) + minutes(part(4)) + seconds(part(5));
}

TEST_F(ContentTest, TablesAreFullAndNameOnlyTextsThatExist) {
    const struct {
        const char* file;
        const char* keyword;
        size_t cells;
        size_t fewestRows;
        size_t mostRows;
    } tables[] = {{"ZEVK_Quests", "#", 8, 57, 57},
                  {"ZEVK_Achievements", "#", 7, 10, 10},
                  {"ZEVK_Exchange", "#", 9, 7, 20},
                  {"ZEVK_Exchange_B", "#", 9, 7, 20},
                  {"ZEVK_Events", "Event", 22, 1, 500},
                  {"ZEVK_ThreeJigsawEvents", "Event", 14, 1, 50},
                  {"ZEVK_ThreeJigsawEvents", "Puzzle", 6, 3, 150}};
    // The texts must be set up before the loop, which looks up the names found in the tables.
    TextHandler::SetUpTextFile(Data::GetRequiredText("ZEVK_Text"), "ENGLISH");
    for (const auto& table : tables) {
        SCOPED_TRACE(table.file);
        const std::vector<Row> rows = Rows(table.file, table.keyword);
        EXPECT_THAT(rows.size(), testing::AllOf(testing::Ge(table.fewestRows), testing::Le(table.mostRows)));
        // Each also holds for no rows at all, so the row count above is what catches an empty
        // table.
        EXPECT_THAT(rows, Each(SizeIs(table.cells)));
        // Only cells that end in Mess are taken for names of texts, and they are looked up in
        // lower case. The others pass unread.
        for (const Row& row : rows) {
            for (const std::string& cell : row)
                EXPECT_TRUE(!cell.ends_with("Mess") || TextHandler::GetToken(engine::ToLower(cell))) << cell;
        }
    }
}

TEST_F(ContentTest, EventsRunToTheEndOf2032AndTheTwoKindsKeepApart) {
    const std::vector<Row> timed = Rows("ZEVK_Events", "Event");
    const std::vector<Row> triples = Rows("ZEVK_ThreeJigsawEvents", "Event");
    EXPECT_EQ(Rows("ZEVK_Events", "Reward").size(), timed.size());
    EXPECT_EQ(Rows("ZEVK_ThreeJigsawEvents", "Puzzle").size(), 3 * triples.size());
    // The first and last rows stand for the earliest and latest events, so the lines have to be in
    // order of time.
    EXPECT_LE(Moment(timed.front(), 1), sys_days(2026y / December / 1));
    EXPECT_GE(std::max(Moment(timed.back(), 7), Moment(triples.back(), 7)), sys_days(2032y / December / 29));
    // For two events that do not overlap, the larger difference is the gap between them. If one
    // ends on the 3rd and the other starts on the 5th at the same hour, it is 48 hours and passes.
    // For overlapping events both differences are negative or zero, so the same test refuses them.
    for (const Row& event : timed) {
        for (const Row& triple : triples)
            ASSERT_GE(std::max(Moment(event, 1) - Moment(triple, 7), Moment(triple, 1) - Moment(event, 7)),
                      48h);
    }
}

TEST_F(ContentTest, InBothCohortsAPlayerWhoNeverPaysCanGoOn) {
    int dearest = 0;
    for (const PackFamilyInfo& info : packFamilies) {
        ForEachPuzzle(info.family, [&](Packs, int puzzle) {
            dearest = std::max(dearest, TextDataCreator::getTokenCost(puzzle));
        });
    }
    for (const char* file : {"config", "config_B"}) {
        ConfigHandler::Init(Data::GetRequiredText(file));
        // Waiting fills the purse only up to this limit, so a puzzle that cost more could never be
        // reached without paying.
        EXPECT_GE(ConfigHandler::GetInt("MaxRegenTokens"),
                  std::max(dearest, ConfigHandler::GetInt("DTCPuzzleCost")));
        std::vector<int> intervals;
        for (int i = 1; i <= 10; ++i)
            intervals.push_back(ConfigHandler::GetInt("TimeToNewToken" + std::to_string(i)));
        // Any other order makes tokens arrive at once.
        EXPECT_TRUE(std::ranges::is_sorted(intervals) && intervals.front() > 0 && intervals.back() <= 1800);
    }
}

TEST_F(ContentTest, BothCohortsSetEveryRangedValueWithinItsRange) {
    for (const char* file : {"config", "config_B"}) {
        SCOPED_TRACE(file);
        LoadConfiguration(file);
        for (const ConfigHandler::Range& range : ConfigRanges()) {
            // Presence is checked apart from the value, so a missing key is reported as missing,
            // whatever GetInt gives for it.
            EXPECT_TRUE(ConfigHandler::KeyExists(range.key)) << range.key;
            EXPECT_THAT(ConfigHandler::GetInt(range.key),
                        testing::AllOf(testing::Ge(range.least), testing::Le(range.most)))
                << range.key;
        }
    }
}

}  // namespace
