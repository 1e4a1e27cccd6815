// The main scene loads the data and the player's progress in its first frame and builds the screens in the
// next, with the splash up until then.
#include "drive/launch.h"
#include "engine/scenes.h"
#include "game/example.h"
#include "game/startup/boot.h"
#include "game/startup/splash.h"
#include "game_harness/game_test.h"
#include "progress/currency.h"
#include "progress/saving.h"

namespace {

using MainSceneStart = GameTest;

TEST_F(MainSceneStart, TheScreensComeInTheFrameAfterTheProgress) {
    Play([](Driver& game) {
        PlayerProgress::SetCoins(7);
        game.Step();
    });
    DriveOptions again = options;
    const bool launched = Launch(
        again,
        [](Driver& game) {
            game.WaitUntil([] { return engine::scenes::CurrentName() == Boot::MainSceneName; },
                           "the main scene", 120);
            EXPECT_EQ(PlayerProgress::Coins, 7);
            EXPECT_EQ(example.root, nullptr);
            EXPECT_NE(Splash::instance, nullptr);
            game.Step();
            ASSERT_NE(example.root, nullptr);
            EXPECT_EQ(Splash::instance, nullptr);
            EXPECT_FALSE(example.root->node().children().empty());
        },
        [] { return !HasFailure(); });
    EXPECT_TRUE(launched);
}

}  // namespace
