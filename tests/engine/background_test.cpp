// Work on a thread of its own while an engine runs on the real clock, where a frame does not wait for it.
#include "engine/background.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/runtime.h"
#include "engine/temp_folder.h"

namespace {

using namespace std::chrono_literals;

class RealClockWork : public testing::Test {
protected:
    // Asks as a frame would, every millisecond, for ten seconds at most.
    template <typename T>
    static bool PollUntilDone(const engine::Background<T>& work) {
        for (auto giveUp = std::chrono::steady_clock::now() + 10s; !work.isDone();
             std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
        }
        return true;
    }

    engine::TempFolder folder;
    engine::Runtime runtime{{.display = engine::Display::None, .persistentFolder = folder.path()}};
};

TEST_F(RealClockWork, TheFramesGoOnWhileTheWorkRunsAndThenTakeItsResult) {
    std::promise<void> go;
    engine::Background<std::vector<int>> work([started = go.get_future().share()] {
        started.wait();
        return std::vector<int>(100'000, 7);
    });
    EXPECT_FALSE(work.isDone());
    go.set_value();
    ASSERT_TRUE(PollUntilDone(work));
    EXPECT_EQ(work.Take(), std::vector<int>(100'000, 7));
}

TEST_F(RealClockWork, TheWorksFailureComesOutOfTake) {
    engine::Background<int> work([]() -> int { throw std::runtime_error("unreadable"); });
    ASSERT_TRUE(PollUntilDone(work));
    EXPECT_THROW(work.Take(), std::runtime_error);
}

}  // namespace
