#include <utility>

#include "ads/advertising.h"
#include "app/scenes.h"
#include "engine/log.h"
#include "frontend/front_end.h"
#include "game/android_quit.h"
#include "game/example.h"
#include "game/jigsaw/jigsaw.h"
#include "game/local_notifications.h"
#include "game/main.h"
#include "game/music.h"
#include "game/sfx.h"
#include "game/startup/init_services.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/saving.h"
#include "services/services.h"
#include "support/devpanel/init_control_panel.h"
#include "toolkit/touch/custom_input.h"
#include "toolkit/touch/touch_gestures.h"

namespace app {
namespace {

using engine::Node;

// What one part of the game does when the scene is built, in its first frame, in its second, and in every
// frame from the second on. The first frame loads the data and the player's progress; the second builds the
// screens, so that neither frame is long. No update runs before the second frame's steps.
struct Steps {
    void (*onCreate)() = nullptr;
    void (*start)() = nullptr;
    void (*build)() = nullptr;
    void (*update)() = nullptr;
    void (*onFocus)(bool hasFocus) = nullptr;
};

// Each kind of step runs in this order.
constexpr Steps kGame[] = {
    {.onCreate = Sfx::OnCreate},
    {.onCreate = LocalNotifications::OnCreate, .start = LocalNotifications::Start},
    {.start = Main::Start},
    {.start = Jigsaw::Start},
    {.onCreate = Example::OnCreate,
     .start = Example::Start,
     .build = Example::BuildScene,
     .update = Example::Update},
    {.build = Grid::Start, .update = Grid::Update},
    {.update = Titles::Update},
    {.update = Info::Update},
    {.build = FrontEnd::Start, .update = FrontEnd::Update},
    {.build = Popup::Start, .update = Popup::Update},
    {.update = Jigsaw::Update},
    {.update = Tutorials::ControlCoins},
    {.update = AndroidQuit::Update},
    {.onCreate = Music::OnCreate, .update = Music::Update},
};

class GameSteps : public engine::Component {
    template <typename Step, typename... Args>
    static void RunAll(Step Steps::*which, Args... args) {
        for (const Steps& steps : kGame) {
            if (steps.*which) engine::Guarded([&] { (steps.*which)(args...); });
        }
    }

    void OnCreate() override {
        example.host = this;
        RunAll(&Steps::onCreate);
    }
    void Start() override {
        RunAll(&Steps::start);
        StartRoutine(SaveAtEndOfEveryFrame());
    }
    void Update() override {
        if (std::exchange(firstFrame_, false)) return;
        if (!std::exchange(built_, true)) {
            RunAll(&Steps::build);
            StartRoutine(AnnounceFirstFrame());
        }
        RunAll(&Steps::update);
    }
    void OnFocus(bool hasFocus) override { RunAll(&Steps::onFocus, hasFocus); }

    // The launch benchmark and the window test wait for this line.
    static engine::Routine AnnounceFirstFrame() {
        co_await engine::EndOfFrame();
        engine::LogInfo("The start menu is up");
    }

    // Taps are handled after the controller's step. What they change goes into the same frame's transaction.
    static engine::Routine SaveAtEndOfEveryFrame() {
        while (true) {
            co_await engine::EndOfFrame();
            engine::Guarded(PlayerProgress::SaveProgress);
        }
    }

    bool firstFrame_ = true;
    bool built_ = false;
};

}  // namespace

void BuildMainScene() {
    Node::Create("CustomInput").Add<CustomInput>();
    Node::Create("Gestures").Add<Touch_gestures>();
    BuildStage();

    Node& attribution = services::CreateMainServices();
    Node& mediation = CreateAdvertising();
    Main::initServices = &Node::Create("InitServices").Add<InitServices>(&attribution, &mediation);
    Node::Create("InitControlPanel").Add<InitControlPanel>();
    Node::Create("Game").Add<GameSteps>();
}

}  // namespace app
