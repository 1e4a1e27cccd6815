#include "app/game.h"

#include <stdexcept>

#include "app/scenes.h"
#include "engine/files.h"
#include "engine/scenes.h"
#include "game/startup/boot.h"
#include "platform/local/install.h"
#include "services/services.h"

namespace app {

void RequireShippedFiles() {
    for (const std::string& path :
         {engine::AssetsFolder() + "/atlases/ui.png", engine::AssetsFolder() + "/fonts/main.png",
          engine::DataFolder() + "/ZEVK_Text.txt", engine::DataFolder() + "/ZEVK_Puzzle.txt"}) {
        if (!engine::FileExists(path))
            throw std::runtime_error("the game's files are incomplete: " + path + " is missing");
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
