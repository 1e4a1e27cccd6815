// Brings the engine up, runs its frames and takes it down again. One exists at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/date_time.h"
#include "engine/render/texture.h"

namespace engine {

enum class Display {
    Window,
    // Works out every frame's triangles, but fills pixels only for a screenshot.
    Offscreen,
    // As Offscreen, but does no drawing work at all between screenshots.
    None,
};

struct RuntimeOptions {
    Display display = Display::Window;
    std::string title;
    // In window units. 0 asks for a 3:4 window that fits the desktop.
    int width = 0;
    int height = 0;
    std::string persistentFolder;
    std::string settingsFile;
    std::string launchUrl;
    // Makes the run repeatable: the wall clock starts here and the random seed is fixed.
    std::optional<DateTime> simulatedClock;
    // Runs once the settings are read and before the window opens; it throws on a setting that cannot work.
    std::function<void()> checkSettings;
};

class Runtime {
public:
    // Throws a std::exception whose message is fit to show to the player.
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Runs the quit hooks, destroys every node and syncs the saved keys.
    ~Runtime();

    // Runs frames at the target rate until the program is asked to end.
    void Run();
    // Runs one frame that counts as `seconds` long.
    void Step(float seconds);

    // Losing the focus also pauses, as leaving the game does on a phone.
    void SetFocus(bool hasFocus);

    Image Screenshot();
    int drawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Ends what a start that failed may have left running on other threads: the pictures decoded ahead, the
// reading of the saved game and the sound. The window that says why the game stopped is shown from a copy of
// the process, in which a lock held by another thread at the moment of the copy is never let go.
void EndFailedStart();

}  // namespace engine
