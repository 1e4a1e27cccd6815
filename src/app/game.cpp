#include "app/game.h"

#include <filesystem>
#include <stdexcept>

#include "app/scenes.h"
#include "engine/files.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "game/startup/boot.h"
#include "platform/local/install.h"
#include "services/services.h"

namespace app {
namespace {

std::runtime_error Incomplete(const std::filesystem::path& missing) {
    return std::runtime_error("the game's files are incomplete: " + missing.string() + " is missing");
}

}  // namespace

// The build lists every file that it ships, so that a missing one stops the game at launch, not as a blank.
void RequireShippedFiles() {
    const std::filesystem::path root = std::filesystem::path(engine::DataFolder()).parent_path();
    const std::string list = engine::DataFolder() + "/shipped.txt";
    const auto names = engine::ReadTextFile(list);
    if (!names) throw Incomplete(list);
    for (const std::string_view name : engine::SplitLines(*names)) {
        if (!name.empty() && !engine::FileExists(root / name)) throw Incomplete(root / name);
    }
}

void StartGame() {
    platform::InstallLocalServices();
    services::StartBeforeFirstScene();
    engine::scenes::Register("Boot", BuildBootScene);
    engine::scenes::Register(Boot::MainSceneName, BuildMainScene);
    engine::scenes::Load("Boot");
}

}  // namespace app
