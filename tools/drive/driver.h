// Runs the real game without a display, in fixed 1/60 s frames, and plays it as a finger would. Only one can
// exist in a process's life, since the game's state is global. Failures are thrown as DriveError.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/date_time.h"
#include "engine/math.h"
#include "engine/runtime.h"

class NuiBaseControl;
class VkSprite;

struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Thrown by a tap or drag beyond Driver::tapsAllowed.
struct OutOfTaps {};

struct DriveOptions {
    int width = 768;
    int height = 1024;
    std::string dataFolder;
    std::string settingsFile;
    std::string launchUrl;
    engine::DateTime clock{2026, 12, 28, 10};
    bool draws = false;
    // Frames wait for work on other threads, so that a script replays exactly. A benchmark of real frames
    // turns this off, from the start of the game on.
    bool framesWaitForBackgroundWork = true;
};

class Driver {
public:
    // Starts the game; the first frame has not run yet.
    explicit Driver(const DriveOptions& options);

    // Runs one line of a script. commands.cpp lists the commands.
    void Run(std::string_view line);

    // Every frame ends in a DriveError when an error has been logged.
    void Step(int frames = 1, float seconds = 1.f / 60);
    void Wait(float seconds);
    // `what` completes "timed out waiting for ...".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = 30);
    // Runs until the screens have been built.
    void AwaitMainScene();

    // Positions are screen pixels from the bottom-left corner. Each ends one frame after the release.
    void Tap(engine::Vec2 pixel);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    // Taps where the control or sprite is drawn.
    void Tap(const NuiBaseControl* control);
    void Tap(const VkSprite* sprite);
    // Taps the shown control, or else the button of an outside page, with that id.
    void Press(std::string_view id);
    void Back();

    static engine::Vec2 PixelOf(const VkSprite* sprite);

    // Makes the folder when it is missing. Does nothing for a driver that does not draw.
    void Shot(const std::string& path);

    engine::Runtime& runtime() { return *runtime_; }

    // Called after every frame, once that frame's saved keys have been written.
    std::function<void()> afterEachFrame;
    // While not negative, how many more taps and drags may start; a script's "solve 12" stops after twelve.
    int tapsAllowed = -1;

private:
    std::unique_ptr<engine::Runtime> runtime_;
    bool draws_ = false;
    int errorsSeen_ = 0;
};
