/*
 * Turns input that arrives at any time into one fixed picture per frame. The Queue functions only
 * change what is waiting. BeginFrame then hands over the keys whole and feeds touch reports to
 * Apply in order until one has to wait. Readers see that result until the next BeginFrame, and a
 * Capture hides it from the game's readers but not from the raw ones.
 */
#include "engine/input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace engine::input {
namespace {

struct Report {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

struct Keys {
    unsigned pressed = 0;
    std::string text;
    float wheel = 0;
};

struct State {
    std::vector<Report> queue;
    std::vector<Touch> touches;
    Keys queuedKeys;
    Keys keys;
    bool capturedThisFrame = false;
} state;

// Kept outside State, so that Reset does not lose count of captures still alive, whose destructors
// count down.
int captures = 0;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// False when the report has to wait for the next frame: a touch shows one phase a frame, and a finger is seen
// to arrive where it lifts.
bool Apply(const Report& report) {
    const auto touch = std::ranges::find(state.touches, report.fingerId, &Touch::fingerId);
    if (touch == state.touches.end()) {
        if (report.phase == TouchPhase::Began) {
            state.touches.push_back(
                {.fingerId = report.fingerId, .position = report.position, .tapCount = 1});
        }
        // Reports for a finger that is not down are dropped, such as the release of a press that
        // QueueCancelAll threw away.
        return true;
    }
    // A press at A and a release at B queued together take three frames: Began at A, Moved to B,
    // Ended at B.
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    if (report.phase != TouchPhase::Canceled && report.position != touch->position) {
        touch->deltaPosition += report.position - touch->position;
        touch->position = report.position;
        touch->phase = TouchPhase::Moved;
    }
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
        // The new position is already stored, so the retry next frame finds no movement and can
        // end the touch.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = report.phase;
    }
    return true;
}

}  // namespace

std::span<const Touch> Touches() {
    return state.capturedThisFrame ? std::span<const Touch>() : RawTouches();
}
bool BackPressed() {
    return !state.capturedThisFrame && KeyPressed(Key::Back);
}
std::span<const Touch> RawTouches() {
    return state.touches;
}
bool KeyPressed(Key key) {
    return state.keys.pressed >> static_cast<int>(key) & 1;
}
std::string_view TypedText() {
    return state.keys.text;
}
float WheelSteps() {
    return state.keys.wheel;
}

Capture::Capture() {
    ++captures;
    state.capturedThisFrame = true;
}

Capture::~Capture() {
    --captures;
}

void QueuePress(int fingerId, Vec2 position) {
    state.queue.push_back({fingerId, TouchPhase::Began, position});
}
void QueueMove(int fingerId, Vec2 position) {
    state.queue.push_back({fingerId, TouchPhase::Moved, position});
}
void QueueRelease(int fingerId, Vec2 position) {
    state.queue.push_back({fingerId, TouchPhase::Ended, position});
}

void QueueCancelAll() {
    // Cancels carry no position because Apply ignores it for them.
    state.queue.clear();
    for (const Touch& touch : state.touches) state.queue.push_back({touch.fingerId, TouchPhase::Canceled});
}

void QueueKey(Key key) {
    state.queuedKeys.pressed |= 1u << static_cast<int>(key);
}
void QueueText(std::string_view text) {
    state.queuedKeys.text += text;
}
void QueueWheel(float steps) {
    state.queuedKeys.wheel += steps;
}

void BeginFrame() {
    state.capturedThisFrame = captures > 0;
    state.keys = std::exchange(state.queuedKeys, {});
    // Has to precede the loop, which would turn ended touches Stationary and so keep them.
    std::erase_if(state.touches, IsOver);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
        touch.deltaTime = UnscaledDeltaTime();
    }
    auto next = state.queue.begin();
    while (next != state.queue.end() && Apply(*next)) ++next;
    // A waiting report also holds back those behind it, other fingers' included, so order is kept.
    state.queue.erase(state.queue.begin(), next);
}

void Reset() {
    state = {};
}

}  // namespace engine::input
