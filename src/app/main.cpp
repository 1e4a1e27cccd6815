#include <fmt/core.h>

#include <cstdlib>

#include "app/command_line.h"
#include "app/game.h"
#include "app/scenes.h"
#include "data/data_download.h"
#include "engine/memory.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "engine/window.h"
#include "game/startup/boot.h"

namespace {

// An empty variable counts as unset, and so does an XDG_DATA_HOME that is not an absolute path: an empty HOME
// would put the save at the root of the file system.
std::string DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/brimvast";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.local/share/brimvast";
    throw std::runtime_error("HOME is empty or not set: name a folder for the saved game with --data-dir");
}

// The local services answer from one frame to the next, so booting only needs a few frames, not their time.
void HurryThroughBoot(engine::Runtime& runtime) {
    for (int frame = 0; frame < 30 && engine::scenes::CurrentName() != Boot::MainSceneName; ++frame)
        runtime.Step(0);
}

void Play(const app::LaunchOptions& options) {
    engine::PreferHugePages();
    app::RequireShippedFiles();
    app::PrefetchStartMenuTextures();
    // A window of no given size is three quarters as wide as it is high.
    app::PrefetchSplash(
        options.width > 0 ? static_cast<float>(options.width) / static_cast<float>(options.height) : 0.75f);
    engine::Runtime runtime({
        .title = "Brimvast",
        .width = options.width,
        .height = options.height,
        .persistentFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder,
        .settingsFile = options.settingsFile,
        .launchUrl = options.launchUrl,
        .checkSettings = DataDownload::CheckSettings,
    });
    app::StartGame();
    HurryThroughBoot(runtime);
    runtime.Run();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Brimvast: a giant crossword and eight more kinds of word puzzle.", "brimvast");
    app::LaunchOptions options;
    app::AddLaunchOptions(commandLine, options);
    commandLine.add_option("LAUNCH-URL", options.launchUrl, "A link to open the game with, such as a gift");
    if (const auto exitCode = app::ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        Play(options);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brimvast: {}\n", failure.what());
        engine::EndFailedStart();
        engine::ShowFailureWindow("Brimvast cannot start", failure.what());
        return 1;
    }
}
