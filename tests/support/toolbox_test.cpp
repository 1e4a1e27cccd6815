/*
 * Exercises small helpers, mostly where they fail: JSON conversion, files, index checks and the
 * revision read from a file. A test provokes failures and then counts the logged errors, and
 * taking them also empties the list for the next count. The crash hook and the kept revision are
 * shared by the whole program, so tests set or reset them before relying on them.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "harness/data_folder_override.h"
#include "harness/engine_test.h"
#include "support/coroutines.h"
#include "support/crash_hook.h"
#include "support/file_helper.h"
#include "support/json_helper.h"
#include "support/score_record.h"
#include "support/try.h"
#include "support/vcs_revision.h"

namespace {

using ToolboxTest = EngineTest;
using testing::ThrowsMessage;

TEST_F(ToolboxTest, JsonFailuresAreLoggedAndGoToTheCrashReporter) {
    std::vector<std::string> reported;
    // The handlers refer to a local list, so the hook has to be emptied before this test returns.
    crashHook = {[&](std::string_view text) { reported.emplace_back(text); },
                 [&](const std::exception&) { reported.emplace_back("exception"); }};

    // Reading accepts a negative score and only writing rejects it, which gives a record that
    // cannot be serialized.
    ScoreRecord record = JsonHelper::DeserializeJson<ScoreRecord>(R"({"score":-2})").value();
    EXPECT_FALSE(JsonHelper::SerializeObject(record));
    EXPECT_FALSE(JsonHelper::DeserializeJson<ScoreRecord>("{oops"));
    EXPECT_FALSE(JsonHelper::DeserializeJson<ScoreRecord>("12"));

    // A failed write reports just its exception, a failed read its text and then the exception: 1
    // + 2 + 2 entries from three failures.
    EXPECT_THAT(reported, testing::ElementsAre("exception", "{oops", "exception", "12", "exception"));
    EXPECT_EQ(TakeErrors().size(), 3u);
    crashHook = {};
}

TEST_F(ToolboxTest, AMissingFileIsNoErrorButAMissingFolderIs) {
    const std::string path = folder.path() + "/note.txt";
    EXPECT_FALSE(FileHelper::LoadText(path, engine::Outside::Answer));
    // The text begins with a UTF-8 byte order mark. Reading as text drops it, while reading as
    // bytes counts it: 3 + 4 = 7.
    EXPECT_TRUE(FileHelper::SaveText(path, "\xEF\xBB\xBFnote"));
    EXPECT_EQ(FileHelper::LoadText(path, engine::Outside::Answer), "note");
    EXPECT_EQ(FileHelper::LoadBytes(path, engine::Outside::Answer)->size(), 7u);
    EXPECT_TRUE(TakeErrors().empty());

    EXPECT_FALSE(FileHelper::SaveText(folder.path() + "/absent/note.txt", "note"));
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The same written on the worker.
    for (const auto& [file, written] : {std::pair{path, true}, {folder.path() + "/absent/note.txt", false}}) {
        // Starts as the opposite of the expected result, so a routine that never sets it fails the
        // test.
        bool saved = !written;
        Coroutines::surrogate().StartRoutine(FileHelper::SaveBytesAside(file, "aside", &saved));
        Step();
        EXPECT_EQ(saved, written) << file;
        EXPECT_EQ(TakeErrors().size(), written ? 0u : 1u) << file;
    }
    EXPECT_EQ(FileHelper::LoadText(path, engine::Outside::Answer), "aside");
}

TEST_F(ToolboxTest, ABadIndexIsReportedUnderItsLabel) {
    const std::vector<int> three(3);
    Try::CatchArgumentOutOfRangeException("tiles", three, 2, true);
    // Index 3 is one past the end of three items. With false the error is only logged; with true
    // it is logged and thrown, so the three bad calls leave three errors.
    Try::CatchArgumentOutOfRangeException("tiles", three, 3, false);
    EXPECT_THAT([&] { Try::CatchArgumentOutOfRangeException("tiles", three, 3, true); },
                ThrowsMessage<std::out_of_range>("[tiles] Count=3 Index=3 List (Device-Android)"));
    EXPECT_THROW(Try::CatchIndexOutOfRangeException("6.1", three, -1, true), std::out_of_range);
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(ToolboxTest, TheRevisionIsRetriedUntilItReadsAndThenKept) {
    using enum VCSRevision::VCSType;
    const DataFolderOverride data(folder.path());
    // A revision once read is kept for the whole run; clearing this flag forces the file to be
    // read again.
    VCSRevision::initialized = false;
    EXPECT_EQ(VCSRevision::Value(), "<unknown>");

    // Without a prefix, the four digits count as SVN and the eight as Git. A Git revision is cut
    // to seven characters, so "0123abcdef" gives "0123abc".
    const std::tuple<std::string, std::string, VCSRevision::VCSType> cases[] = {
        {"hg:0123456789", "<unknown>", Unknown},
        {"git:" + std::string(40, 'a'), "<unknown>", Unknown},
        {"git:abcdef", "<unknown>", Unknown},
        {"unknown\n", "<unknown>", Unknown},
        {"SVN:4821", "4821", SVN},
        {"4821", "4821", SVN},
        {"12345678", "1234567", Git},
        {"git:0123abcdef\n", "0123abc", Git},
    };
    for (const auto& [text, value, type] : cases) {
        VCSRevision::initialized = false;
        engine::ReplaceFile(VCSRevision::FilePath(), text);
        EXPECT_EQ(VCSRevision::Value(), value) << text;
        EXPECT_EQ(VCSRevision::vcsType, type) << text;
    }
    // The flag is not cleared here, so the value of the last case must survive the new file.
    engine::ReplaceFile(VCSRevision::FilePath(), "svn:1");
    EXPECT_EQ(VCSRevision::Value(), "0123abc");
    // Forgets the value read from the temporary folder, which would otherwise reach later tests.
    VCSRevision::initialized = false;
}

TEST_F(ToolboxTest, TheBuildNotesTheRevisionOfItsCheckout) {
    const std::optional<std::string> text =
        FileHelper::LoadText(VCSRevision::FilePath(), engine::Outside::ShippedText);
    ASSERT_TRUE(text) << VCSRevision::FilePath() << " is written by every build";
    if (*text == "unknown") GTEST_SKIP() << "built outside a git checkout";
    ASSERT_TRUE(text->starts_with("git:")) << *text;
    VCSRevision::initialized = false;
    // Skips the four characters of "git:" and takes the seven that Value keeps.
    EXPECT_EQ(VCSRevision::Value(), text->substr(4, 7));
    EXPECT_EQ(VCSRevision::vcsType, VCSRevision::VCSType::Git);
}

}  // namespace
