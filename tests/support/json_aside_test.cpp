// Reading a large document beside the frames, on the real clock, where a frame does not wait for the reading.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/temp_folder.h"
#include "support/crash_hook.h"
#include "support/json_helper.h"
#include "support/score_record.h"

namespace {

using namespace std::chrono_literals;
using Scores = std::vector<ScoreRecord>;

class JsonAside : public testing::Test {
protected:
    // crashHook is global and would otherwise carry a test's lambdas, which refer to its local
    // variables, into the next test.
    ~JsonAside() override { crashHook = {}; }

    // Steps the reading once a millisecond, as the frames would, for ten seconds at most.
    static std::optional<Scores> Read(std::string text) {
        // Declared before the routine, which writes through its address and so must be destroyed
        // first.
        std::optional<Scores> scores;
        engine::Routine reading = JsonHelper::DeserializeJsonAside(std::move(text), &scores);
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (reading.Step()) {
            if (std::chrono::steady_clock::now() > giveUp) ADD_FAILURE() << "still reading";
            std::this_thread::sleep_for(1ms);
        }
        return scores;
    }

    // Document(2) gives [{"score":0,"words":["w0"]},{"score":1,"words":["w1"]}], so the last
    // record shows whether the reading got to the end.
    static std::string Document(int records) {
        std::string text = "[";
        for (int i = 0; i < records; ++i)
            text += (i ? "," : "") + fmt::format(R"({{"score":{},"words":["w{}"]}})", i, i);
        return text + "]";
    }

    // Members are destroyed in reverse, so the folder must stand before the runtime that is given
    // its path and outlives it.
    engine::TempFolder folder;
    engine::Runtime runtime{{.display = engine::Display::None, .persistentFolder = folder.path()}};
};

TEST_F(JsonAside, ALargeDocumentIsReadWhole) {
    const std::optional<Scores> scores = Read(Document(20'000));
    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->size(), 20'000u);
    EXPECT_EQ(scores->back().score, 19'999);
    EXPECT_THAT(scores->back().words, testing::ElementsAre("w19999"));
}

TEST_F(JsonAside, ABrokenDocumentGivesNoneAndIsReportedOnTheFrameThread) {
    std::vector<std::thread::id> reportedOn;
    crashHook = {[&](std::string_view) { reportedOn.push_back(std::this_thread::get_id()); },
                 [&](const std::exception&) { reportedOn.push_back(std::this_thread::get_id()); }};
    std::string text = Document(20'000);
    // Without the closing bracket the fault appears only after 20,000 good records, and even those
    // must not be passed on.
    text.pop_back();
    EXPECT_FALSE(Read(text));
    EXPECT_THAT(reportedOn, testing::Each(std::this_thread::get_id()));
    // Each also accepts an empty list, so this line is what proves that a report was made.
    EXPECT_FALSE(reportedOn.empty());
}

}  // namespace
