#include "engine/prefs.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <map>
#include <random>

#include "engine/files.h"
#include "harness/engine_test.h"

using namespace engine;

namespace {

using Prefs = EngineTest;

constexpr int kKeys = 200;

// Every frame sets all keys to its number, and the text grows and shrinks with it.
[[noreturn]] void WriteFramesForEver(const std::string& folder, std::atomic<int>& committed) {
    prefs::Open(folder);
    for (int frame = prefs::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key) prefs::SetInt(std::to_string(key), frame);
        prefs::SetString("text", std::string(frame * 37 % 9000, 'x'));
        if (frame % 16 == 0) prefs::Flush();
        prefs::Commit();
        committed = frame;
    }
}

}  // namespace

TEST_F(Prefs, ValuesTypesAndDeletionsSurviveARestart) {
    prefs::SetInt("number", INT32_MIN);
    prefs::SetString("digits", "007");
    prefs::SetString("bytes", std::string("a\0\xFF", 3));
    prefs::SetString("empty", "");
    prefs::SetInt("gone", 1);
    Step();
    prefs::DeleteKey("gone");
    Restart();

    EXPECT_THAT(prefs::Keys(), testing::ElementsAre("bytes", "digits", "empty", "number"));
    EXPECT_EQ(prefs::GetInt("number"), INT32_MIN);
    EXPECT_EQ(prefs::GetString("digits"), "007");
    EXPECT_EQ(prefs::GetInt("digits", -1), -1);
    EXPECT_EQ(prefs::GetString("bytes"), std::string("a\0\xFF", 3));
}

TEST_F(Prefs, EveryKeyWithAValueIsVisitedOnce) {
    prefs::SetInt("stored", 1);
    prefs::SetString("gone", "x");
    Step();
    Restart();
    prefs::DeleteKey("gone");
    prefs::SetString("added", "text");
    prefs::SetInt("stored", 2);

    std::map<std::string, prefs::KeyValue> seen;
    prefs::ForEachKey([&](std::string_view key, const prefs::KeyValue& value) {
        EXPECT_TRUE(seen.emplace(key, value).second) << key;
    });
    EXPECT_EQ(seen, (std::map<std::string, prefs::KeyValue>{{"added", "text"}, {"stored", 2}}));
}

TEST_F(Prefs, AFailedWriteIsLoggedOnceAndRetriedWithNothingDropped) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit diskFull{20'000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &diskFull);
    prefs::SetString("big", std::string(100'000, 'x'));
    Step();
    prefs::SetInt("small", 1);
    Step(5);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(TakeErrors().size(), 1u);

    Step();
    Restart();
    EXPECT_EQ(prefs::GetString("big").size(), 100'000u);
    EXPECT_EQ(prefs::GetInt("small"), 1);
}

TEST(PrefStore, AKillAtAnyMomentLeavesTheLastWholeFrame) {
    const TempFolder folder;
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& committed = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);

    for (int round = 0; round < 60 || committed < 100; ++round) {
        const pid_t writer = fork();
        if (writer == 0) WriteFramesForEver(folder.path(), committed);
        usleep(random() % 30'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        ASSERT_EQ(prefs::Open(folder.path()), prefs::OpenResult::Opened);
        const int frame = prefs::GetInt("0");
        ASSERT_GE(frame, committed);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(prefs::GetInt(std::to_string(key)), frame);
        ASSERT_EQ(std::ssize(prefs::GetString("text")), frame * 37 % 9000);
        prefs::Close();
    }
}

TEST(PrefStore, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    const TempFolder folder;
    const std::string path = folder.path() + "/preferences.sqlite";
    for (const char* rubbish : {"first rubbish", "second rubbish"}) {
        ReplaceFile(path, rubbish);
        EXPECT_EQ(prefs::Open(folder.path()), prefs::OpenResult::SetAsideUnreadable);
        prefs::Close();
    }
    EXPECT_EQ(ReadFile(path + ".unreadable-1"), "first rubbish");
    EXPECT_EQ(ReadFile(path + ".unreadable-2"), "second rubbish");
}
