/*
 * Runs the game frame by frame and turns taps, drags and key presses into queued input. The
 * various taps end in Drag, and Drag, Back and the waits all advance the game through Step. That
 * makes Step the one place where the frame callback runs and where a newly logged error becomes an
 * exception. Input is queued before the frame that is to see it, so a queue call without a
 * following Step has no effect yet.
 */
#include "drive/driver.h"

#include <filesystem>

#include "app/game.h"
#include "engine/application.h"
#include "engine/background.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "game/example.h"
#include "toolkit/live_controls.h"

// The error count starts from its present value, so errors logged earlier in the process are not
// held against this game. Those logged by the constructor's body do count, and surface in the
// first Step.
Driver::Driver(const DriveOptions& options) : draws_(options.draws), errorsSeen_(engine::LoggedErrorCount()) {
    app::RequireShippedFiles();
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
        .display = options.draws ? engine::Display::Offscreen : engine::Display::None,
        .width = options.width,
        .height = options.height,
        .persistentFolder = options.dataFolder,
        .settingsFile = options.settingsFile,
        .launchUrl = options.launchUrl,
        .simulatedClock = options.clock,
    });
    // Set before the game starts, so that work begun by StartGame already follows this choice.
    engine::SetFramesWaitForBackgroundWork(options.framesWaitForBackgroundWork);
    app::StartGame();
}

void Driver::Step(int frames, float seconds) {
    while (frames-- > 0) {
        runtime_->Step(seconds);
        if (afterEachFrame) afterEachFrame();
        // The exchange stores the new count and yields the old one, so an error is reported once
        // and does not fail later frames again. The check follows the callback, so errors that the
        // callback logs count as well.
        if (std::exchange(errorsSeen_, engine::LoggedErrorCount()) != engine::LoggedErrorCount()) {
            throw DriveError("the game logged an error");
        }
    }
}

void Driver::Wait(float seconds) {
    Step(engine::RoundToInt(seconds * 60));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // default 30 seconds allow 1800 frames, and the condition gets a last test after the final
    // one.
    for (int frames = engine::RoundToInt(seconds * 60); !condition(); Step()) {
        if (frames-- == 0) throw DriveError(fmt::format("timed out waiting for {}", what));
    }
}

void Driver::AwaitMainScene() {
    if (example.root) return;
    WaitUntil([] { return example.root != nullptr; }, "the main scene", 120);
    Step(2);
}

void Driver::Tap(Vec2 pixel) {
    Drag(pixel, pixel, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // Tested before anything is queued, so a refused tap leaves no finger down. Taps pass through
    // here too and cost one each: with 12 allowed, the thirteenth throws. A negative number is not
    // counted down.
    if (tapsAllowed == 0) throw OutOfTaps{};
    if (tapsAllowed > 0) --tapsAllowed;
    engine::input::QueuePress(0, from);
    Step();
    // The comparison counts as 1 when the ends differ, so even a drag of zero seconds gets one
    // move, while a tap gets none. A drag of 0.4 seconds gets 24.
    const int frames = std::max<int>(engine::RoundToInt(seconds * 60), from != to);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move uses the end point itself, free of rounding. The float factor keeps the
        // division from being a whole-number one: frame 6 of 24 lies a quarter of the way along.
        engine::input::QueueMove(0, frame == frames ? to : from + (to - from) * (1.f * frame / frames));
        Step();
    }
    engine::input::QueueRelease(0, to);
    Step(2);
}

void Driver::Tap(const NuiBaseControl* control) {
    if (control->hidden()) throw DriveError(fmt::format("the control \"{}\" is hidden", control->id()));
    Tap(Nui::ScreenPosition(*control));
}

void Driver::Tap(const VkSprite* sprite) {
    Tap(PixelOf(sprite));
}

void Driver::Press(std::string_view id) {
    const auto buttons = engine::ui::ShownButtons();
    // Goes from the back, so the button listed last wins when several share the id. A match here
    // also wins over a control with that id.
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        if (button->name == id) return Tap(button->pixels.centre());
    }
    const NuiBaseControl* control = Nui::FindShownControl(id);
    if (!control) throw DriveError(fmt::format("no control \"{}\" is shown", id));
    Tap(control);
}

void Driver::Back() {
    engine::input::QueueKey(engine::Key::Back);
    Step(2);
}

Vec2 Driver::PixelOf(const VkSprite* sprite) {
    // The sprite's node must have a MeshDrawer, whose layer supplies the camera that turns the
    // world position into pixels.
    const engine::Camera& camera = *sprite->node().Get<engine::MeshDrawer>()->layer().camera;
    return camera.WorldToScreen(Vec2(sprite->node().ToWorld(Vec3(-sprite->origin, 0))));
}

void Driver::Shot(const std::string& path) {
    if (!draws_) return;
    // A bare file name has an empty parent path, which cannot be created. Making the path absolute
    // first gives it the current folder as parent.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!engine::SavePng(runtime_->Screenshot(), path)) throw DriveError("cannot write " + path);
}
