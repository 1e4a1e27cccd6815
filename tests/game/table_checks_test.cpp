/*
 * Runs the table checks over two kinds of bundles: the shipped text files, which must have no
 * problem, and small tables with a bad number, which must have one. TableChecks::Add registers the
 * checks for the game's screens, so it comes before BundleChecks::FirstProblem.
 */
#include "game/table_checks.h"

#include <filesystem>

#include "data/bundle_checks.h"
#include "engine/files.h"
#include "harness/engine_test.h"

namespace {

using TableChecksTest = EngineTest;

TEST_F(TableChecksTest, EveryShippedTablePasses) {
    TableChecks::Add();
    TextWad::Entries bundle;
    for (const auto& file : std::filesystem::directory_iterator(engine::DataFolder())) {
        if (file.path().extension() != ".txt") continue;
        // A file that cannot be read goes in as an empty table, so its name is still in the
        // bundle.
        bundle[file.path().stem().string()] =
            engine::ReadTextFile(file.path().string(), engine::Outside::ShippedText).value_or("");
    }
    // Without this, a wrong or empty folder would pass with nothing checked.
    ASSERT_GT(bundle.size(), 90u);
    EXPECT_EQ(BundleChecks::FirstProblem({bundle.begin(), bundle.end()}), std::nullopt);
}

TEST_F(TableChecksTest, ANumberOutOfRangeInATableOfTheScreensIsFound) {
    TableChecks::Add();
    constexpr const char* times = "1\t12\t2026\t0\t0\t0\t7\t12\t2026\t23\t59\t59";
    const std::pair<const char*, std::string> cases[] = {
        {"ZEVK_Quests", "#\t0\t0\tFINDXWORDS\tNULL\tquestwordsMess\t-5\t0\n"},
        {"ZEVK_Quests", "#\t3\t0\tFINDXWORDS\tNULL\tquestwordsMess\t5\t0\n"},
        {"ZEVK_Quests", "#\t0\t0\tFINDXWORDS\tNULL\tquestwordsMess\t65535\t0\n"},
        {"ZEVK_Achievements", "#\tFINDXWORDS\ta\tb\tc\tNULL\t-1\n"},
        {"ZEVK_Events", fmt::format("Event\t{}\tCrosswordClimber\t-1\t159\n", times)},
        {"ZEVK_Events",
         fmt::format("Event\t{}\tJigsaw\t0\t0\n", "32\t12\t2026\t0\t0\t0\t7\t12\t2026\t23\t59\t59")},
        {"ZEVK_Events", "Reward\t1250\t-1\n"},
        {"ZEVK_ThreeJigsawEvents", "Puzzle\tJigsaw\t1\tJigsaw04.png\tjigsawpicture4Mess\t-150\n"},
    };
    for (const auto& [entry, text] : cases) {
        SCOPED_TRACE(text);
        // Each table is checked alone, so a problem found can only come from its own text.
        EXPECT_NE(BundleChecks::FirstProblem({{entry, text}}), std::nullopt);
    }
}

}  // namespace
