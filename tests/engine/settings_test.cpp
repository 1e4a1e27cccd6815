// A settings file as the game reads it at start-up, over the shipped settings.
#include "engine/settings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/render/texture.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/temp_folder.h"

namespace {

using testing::HasSubstr;

// Wraps the members in a file with a single placement. They are pasted in as raw JSON after a
// comma, so they must not be empty: "failWait": -0.5 gives an entry with that member behind its
// name.
std::string Placement(std::string_view members) {
    return R"({"offerwall": {"placements": [{"name": "offerwall", )" + std::string(members) + "}]}}";
}

// Runs the engine on a settings file in a folder of its own. The runtime is a local of StartOn and
// is gone when that returns, while the settings it read stay and can be checked afterwards. A
// refused file leaves StartOn as an exception. The folder has to be declared before the path,
// which is built from it.
class SettingsFile : public testing::Test {
protected:
    // Starts the engine with the file and takes it down again.
    void Start(const std::string& text) {
        engine::ReplaceFile(path, text);
        StartOn(path);
    }

    void StartOn(const std::string& file) {
        engine::Runtime runtime({.display = engine::Display::None,
                                 .persistentFolder = folder.path() + "/save",
                                 .settingsFile = file});
    }

    engine::TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
};

TEST_F(SettingsFile, EveryEntryOfAnArrayIsHeldToTheShapeOfTheShippedEntries) {
    // The upper ends are the largest int and the largest float, so 1e39 is refused as a wait
    // although a double could hold it.
    const std::string whole = "must be a whole number from 0 to 2147483647";
    const std::string wait = "must be a number from 0 to 3.4028235e+38";
    // Each file is paired with the end of its message, from the path of the setting on; the quote
    // inside it closes that path. In the row with two entries the first is valid, so the second
    // must be checked too.
    const std::pair<std::string, std::string> cases[] = {
        {Placement(R"("maxRequests": "x")"), "[0].maxRequests\" must be of type number"},
        {Placement(R"("maxRequests": 1e308)"), "[0].maxRequests\" " + whole},
        {Placement(R"("maxRequests": -1)"), "[0].maxRequests\" " + whole},
        {Placement(R"("maxRequests": 2147483648)"), "[0].maxRequests\" " + whole},
        {Placement(R"("maxRequests": 2.5)"), "[0].maxRequests\" " + whole},
        {Placement(R"("maxRequests": null)"), "[0].maxRequests\" must be of type number"},
        {Placement(R"("successWait": true)"), "[0].successWait\" must be of type number"},
        {Placement(R"("failWait": -0.5)"), "[0].failWait\" " + wait},
        {Placement(R"("failWait": 1e39)"), "[0].failWait\" " + wait},
        {Placement(R"("enabled": "yes")"), "[0].enabled\" must be of type boolean"},
        {R"({"offerwall": {"placements": [{"name": "a"}, {"name": 3}]}})",
         "[1].name\" must be of type string"},
        {R"({"offerwall": {"placements": [7]}})", "placements[0]\" must be of type object"},
        {R"({"offerwall": {"placements": {}}})", "placements\" must be of type array"},
        {R"({"data": {"versionTimeOutSeconds": -1}})", "\"data.versionTimeOutSeconds\" " + wait},
        {R"({"network": {"totalTimeOutSeconds": -1}})", "\"network.totalTimeOutSeconds\" " + wait},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_THAT([&] { Start(text); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr("bad settings in " + path + ": \""), HasSubstr(message))));
    }

    // A member that the shipped entries need not know, like note, does not make the file bad.
    Start(Placement(R"("maxRequests": 3, "successWait": 2, "failWait": 0.5, "note": [1])"));
    EXPECT_EQ(engine::settings::Value("offerwall.placements")[0]["failWait"], 0.5);
    // An empty array is valid and replaces the list, so no entry of an earlier one is left.
    Start(R"({"offerwall": {"placements": []}})");
    EXPECT_TRUE(engine::settings::Value("offerwall.placements").empty());
}

namespace {

// The ids of the process's threads. Threads that earlier tests left may end at any time.
std::set<std::string> ThreadsRunning() {
    // Linux keeps one folder for each thread here, named by its id. The set also keeps the ids
    // sorted, as set_difference below requires.
    std::set<std::string> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ids.insert(task.path().filename().string());
    return ids;
}

}  // namespace

// The window that says why the game cannot start is shown from a copy of the process, which would wait for
// ever on a lock that a thread held at the moment of the copy.
TEST_F(SettingsFile, AStartRefusedForItsSettingsLeavesNoThreadOfItsOwnRunning) {
    // The picture has 4096 * 4096 * 4 = 67108864 bytes of pixels, enough for its loading to be
    // still under way when the start is refused.
    const std::string picture = folder.path() + "/large.png";
    ASSERT_TRUE(engine::SavePng({4096, 4096, std::vector<std::uint8_t>(4096 * 4096 * 4, 200)}, picture));
    // A sanitizer may start a thread of its own beside the first one that the program starts.
    std::thread([] {}).join();
    // Taken after the extra thread has been joined and before the prefetch, so that threads begun
    // by the prefetch or the start count as new.
    const std::set<std::string> before = ThreadsRunning();
    engine::resources::Register(std::make_shared<engine::Texture>("large", picture));
    engine::resources::LoadTexture("large")->Prefetch();

    EXPECT_THROW(Start(R"({"data": {"versionTimeOutSeconds": "soon"}})"), std::runtime_error);
    // Has to come before the threads are counted: the exception alone only ends the start, and the
    // prefetch was asked for outside it.
    engine::EndFailedStart();
    std::vector<std::string> started;
    // Only ids missing from the first set are kept, so a thread of an earlier test that ends in
    // between does no harm.
    std::ranges::set_difference(ThreadsRunning(), before, std::back_inserter(started));
    EXPECT_THAT(started, testing::IsEmpty());
}

// As "--settings <(command)" names one. What nothing writes, what never ends and what is no file are refused
// at once, each with one line.
TEST_F(SettingsFile, ANamedPipeIsReadAndWhatIsNoFileIsRefusedWithoutWaiting) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    const std::string given = R"({"network": {"stallTimeOutSeconds": 2.0}})";
    // Nobody reads yet, so the text has to fit the pipe's buffer or this call would block.
    ASSERT_EQ(write(ends[1], given.data(), given.size()), ssize_t(given.size()));
    // The reader sees the end of the file only once the last writing end is closed.
    close(ends[1]);
    StartOn("/proc/self/fd/" + std::to_string(ends[0]));
    close(ends[0]);
    EXPECT_EQ(engine::settings::Float("network.stallTimeOutSeconds"), 2.0f);

    const std::string fifo = folder.path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // A plain open of the fifo would wait for a writer, and reading /dev/zero would go on for
    // ever, so the one needs an open that does not block and the other a limit on the bytes read.
    const std::pair<std::string, std::string> cases[] = {
        {fifo, fifo + " is refused: nothing was written to the pipe"},
        {"/dev/zero", "/dev/zero is refused: it is over the 262144 bytes that a settings file may have"},
        {folder.path(), folder.path() + " is refused: it is not a regular file"},
        {folder.path() + "/absent", "there is no file " + folder.path() + "/absent"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_THAT([&] { StartOn(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
    }
}

TEST(Settings, LaterValuesKeepTheShapeOfTheFirst) {
    // Settings are shared by the whole process, so values left by earlier tests would otherwise
    // fix the shapes used here.
    engine::settings::Clear();
    engine::settings::Override(R"({"wait": 1.5, "count": 2, "list": [{"n": 1}]})");
    // The first override sets the shapes. wait began as 1.5 and may become 0 and then 0.25, while
    // count began as 2 and must stay whole. This list has no n, yet the n of -1 below is still
    // refused, so the shape comes from the first list and not from the current one.
    engine::settings::Override(R"({"wait": 0, "list": [{"m": 1}]})");
    engine::settings::Override(R"({"wait": 0.25, "list": [{"n": 3}]})");
    EXPECT_THROW(engine::settings::Override(R"({"count": 0.5})"), std::runtime_error);
    EXPECT_THROW(engine::settings::Override(R"({"list": [{"n": -1}]})"), std::runtime_error);
    EXPECT_EQ(engine::settings::Float("wait"), 0.25f);
    EXPECT_EQ(engine::settings::Value("list")[0]["n"], 3);
    engine::settings::Clear();
}

}  // namespace
