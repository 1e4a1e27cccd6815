// Tests of the whole game. Each Play is one launch, in a process of its own, on the test's data folder: a
// second Play is a real restart. Nothing that a body changes in memory is seen outside it.
//
//     TEST_F(GameTest, CoinsSurviveARestart) {
//         Play([](Driver& game) { PlayerProgress::SetCoins(7); game.Step(); });
//         Play([](Driver&) { EXPECT_EQ(PlayerProgress::Coins, 7); });
//     }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drive/actions.h"
#include "drive/driver.h"
#include "engine/temp_folder.h"

class GameTest : public ::testing::Test {
protected:
    GameTest();

    // The body starts at the start menu. Afterwards `options.clock` is where the launch left the clock.
    // A logged error, an exception or a crash fails the test.
    void Play(const std::function<void(Driver&)>& body);

    // These hold for the launches that follow.
    void UseSettings(const std::string& json);
    // Replaces a data file, such as "ZEVK_Events".
    void UseDataFile(const std::string& name, const std::string& text);
    // Changes one key of the configuration, for both cohorts.
    void UseConfig(const std::string& key, const std::string& value);

    DriveOptions options;
    engine::TempFolder folder;

private:
    std::string OwnDataFolder();

    std::string dataFolder_;
};
