/*
 * Gives each test a temporary folder of its own and launches the game on it. The Use functions
 * write settings and tables there first, and Play then runs the body once the main scene is up.
 */
#include "game_harness/game_test.h"
#include "harness/file_text.h"

#include <filesystem>

#include "drive/launch.h"
#include "engine/files.h"
#include "engine/text.h"
#include "harness/data_folder_override.h"

namespace fs = std::filesystem;

GameTest::GameTest() {
    // The path stays the same for all launches of a test, which is how progress outlives a
    // restart.
    options.dataFolder = folder.path() + "/player";
}

void GameTest::Play(const std::function<void(Driver&)>& body) {
    // Has to live until Launch returns, so that the whole launch reads the test's tables.
    const DataFolderOverride data(dataFolder_);
    const auto play = [&](Driver& game) {
        game.AwaitMainScene();
        body(game);
    };
    EXPECT_TRUE(Launch(options, play, [] { return !HasFailure(); })) << "This launch failed; see above.";
}

void GameTest::UseSettings(const std::string& json) {
    options.settingsFile = folder.path() + "/settings.json";
    engine::ReplaceFile(options.settingsFile, json);
}

void GameTest::UseDataFile(const std::string& name, const std::string& text) {
    engine::ReplaceFile(OwnDataFolder() + "/" + name + ".txt", text);
}

void GameTest::UseConfig(const std::string& key, const std::string& value) {
    for (const std::string name : {"config", "config_B"}) {
        const std::string before = FileText(OwnDataFolder() + "/" + name + ".txt").value();
        std::string after;
        for (const std::string_view line : engine::SplitLines(before)) {
            // Drops an old line for the key whatever its case, so the one added at the end is the
            // only one.
            if (!engine::EqualsIgnoringCase(line.substr(0, line.find('\t')), key)) (after += line) += '\n';
        }
        UseDataFile(name, after + key + "\t" + value + "\n");
    }
}

// Links to the shipped files, which UseDataFile then replaces one by one.
std::string GameTest::OwnDataFolder() {
    // Built on first use and only once, since links that already exist cannot be created again.
    if (dataFolder_.empty()) {
        dataFolder_ = folder.path() + "/data";
        fs::create_directory(dataFolder_);
        for (const auto& entry : fs::directory_iterator(engine::DataFolder())) {
            fs::create_symlink(entry.path(), dataFolder_ / entry.path().filename());
        }
    }
    return dataFolder_;
}
