// This frame's touches and keys. The mouse is finger 0 and Escape the back key. A press and its release
// always arrive in separate frames. Positions are screen pixels from the bottom-left corner.
#pragma once

#include <span>
#include <string_view>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, Backspace, Delete, Enter, Left, Right };

namespace input {

// What the game sees: nothing while a Capture exists, nor in the frame in which the last one went.
std::span<const Touch> Touches();
bool BackPressed();

// What overlays see.
std::span<const Touch> RawTouches();
bool KeyPressed(Key key);
std::string_view TypedText();
float WheelSteps();

// Keeps input from the game for as long as it lives.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();
};

// The one way in, for the window and for scripts. Queued input shows from the next frame on.
void QueuePress(int fingerId, Vec2 position);
void QueueMove(int fingerId, Vec2 position);
void QueueRelease(int fingerId, Vec2 position);
void QueueCancelAll();
void QueueKey(Key key);
void QueueText(std::string_view text);
void QueueWheel(float steps);

// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace input
}  // namespace engine
