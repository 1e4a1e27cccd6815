// The desktop window and its graphics context. It turns window events into queued input.
#pragma once

#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Tells a player who started the game from the desktop, and so sees no terminal, why it stopped. Shows the
// message in a window of its own until it is closed, where a desktop is; does nothing without one. No other
// thread may be running (see EndFailedStart).
void ShowFailureWindow(const std::string& title, const std::string& message);

class Window {
public:
    // What happened since the last poll.
    struct News {
        bool closed = false;
        bool needsRepaint = false;
    };

    // A size of 0 asks for a 3:4 window that fits the desktop. An invisible window needs no display.
    Window(const std::string& title, int width, int height, bool visible);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The window that the player sees, if there is one.
    static Window* Visible();

    News Poll();
    bool hasFocus() const { return hasFocus_; }
    bool isMinimised() const;

    Vec2 pixelSize() const;
    // Where the game's screen lies in the window: as large as fits, centred.
    Rect picture() const;
    void Present();

    void Resize(int width, int height, bool fullScreen);
    void DescribeGraphics(DeviceFacts& facts) const;

private:
    void Handle(const SDL_Event& event, News& news);
    void HandleFinger(const SDL_Event& event);
    // From fractions of the window, y down, to the game's screen pixels.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    static constexpr int kMaxFingers = 10;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool hasFocus_ = true;
    // The system's ids of the fingers that are down; the index is the game's id.
    std::optional<long> fingers_[kMaxFingers];
};

}  // namespace engine
