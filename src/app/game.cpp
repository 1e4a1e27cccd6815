#include "app/game.h"

#include <stdexcept>

#include "app/scenes.h"
#include "data/data_download.h"
#include "data/text_handler.h"
#include "engine/files.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "engine/ui/save_notice.h"
#include "game/startup/boot.h"
#include "platform/local/install.h"
#include "services/services.h"

namespace app {
namespace {

std::runtime_error Incomplete(const std::string& missing) {
    return std::runtime_error("the game's files are incomplete: " + missing + " is missing");
}

// The list names the files by their folder, "assets/" or "data/", and their path within it.
std::string Locate(std::string_view listed) {
    const auto folder = listed.substr(0, listed.find('/'));
    return (folder == "assets" ? engine::AssetsFolder() : engine::DataFolder()) +
           std::string(listed.substr(folder.size()));
}

// The keys are in lower case, as the table keeps them.
std::optional<std::string> SavingProblemWords(engine::prefs::SavingProblem problem) {
    const std::string* words = TextHandler::GetToken(
        problem == engine::prefs::SavingProblem::DiskFull ? "savediskfullmess" : "savecannotwritemess");
    return words ? std::optional(*words) : std::nullopt;
}

}  // namespace

// The build lists every file that it ships, so that a missing one stops the game at launch, not as a blank.
void RequireShippedFiles() {
    const std::string list = engine::DataFolder() + "/shipped.txt";
    const auto names = engine::ReadTextFile(list, engine::Outside::ShippedText);
    if (!names) throw Incomplete(list);
    for (const std::string_view name : engine::SplitLines(*names)) {
        if (!name.empty() && !engine::FileExists(Locate(name))) throw Incomplete(Locate(name));
    }
}

void StartGame() {
    // A scene that fails to build is only logged, so a setting that would hang the start is refused here.
    DataDownload::CheckSettings();
    engine::ui::SetSavingProblemWording(SavingProblemWords);
    platform::InstallLocalServices();
    services::StartBeforeFirstScene();
    engine::scenes::Register("Boot", BuildBootScene);
    engine::scenes::Register(Boot::MainSceneName, BuildMainScene);
    engine::scenes::Load("Boot");
}

}  // namespace app
