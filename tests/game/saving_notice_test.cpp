// While progress cannot be saved, the strip over the game says why in the game's own words, and play goes on.
#include <sys/resource.h>

#include <csignal>

#include "data/text_handler.h"
#include "engine/prefs.h"
#include "engine/ui/canvas.h"
#include "game_harness/game_test.h"

namespace {

using SavingNoticeTest = GameTest;

// Gives the label of the strip, or "none" when it is not shown, so one comparison covers both its
// text and its absence.
std::string SaveNotice() {
    for (const auto& button : engine::ui::ShownButtons()) {
        if (button.name == "SaveNotice") return button.label;
    }
    return "none";
}

TEST_F(SavingNoticeTest, AFullDiskIsToldInTheGamesWordsUntilSavingWorks) {
    Play([](Driver& game) {
        // By default this signal ends the process when a file grows past the limit; ignored, the
        // write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops, as a lowered hard limit could not be raised again.
        const rlimit full{20'000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        engine::prefs::SetString("big", std::string(100'000, 'x'));
        game.Step(2);
        EXPECT_EQ(SaveNotice(), TextHandler::GetString("savediskfullMess"));
        EXPECT_FALSE(engine::ui::IsModalShown()) << "the notice must not stop play";

        setrlimit(RLIMIT_FSIZE, &usual);
        game.WaitUntil([] { return SaveNotice() == "none"; }, "the notice to go", 20);
    });
    // The value that could not be written at first must have reached the disk later.
    Play([](Driver&) { EXPECT_EQ(engine::prefs::GetString("big").size(), 100'000u); });
}

}  // namespace
