/*
 * Answers each query from one state that only the frame loop and the setters change, so all code
 * in a frame reads the same times. The wall clock comes from the system unless a simulated one is
 * set.
 */
#include "engine/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    // Sums are doubles, because short frames added to a long float total would lose precision.
    double gameTime = 0;
    double realTime = 0;
    int frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = 60;
    std::optional<DateTime> simulated;
} state;

}  // namespace

float DeltaTime() {
    return state.delta;
}
float GameTime() {
    return static_cast<float>(state.gameTime);
}
float UnscaledDeltaTime() {
    return state.unscaledDelta;
}
double RealTime() {
    return state.realTime;
}
int FrameCount() {
    return state.frameCount;
}
float TimeScale() {
    return state.timeScale;
}
void SetTimeScale(float scale) {
    state.timeScale = std::max(scale, 0.f);
}
int TargetFrameRate() {
    return state.targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = std::clamp(framesPerSecond, 1, 60);
}

DateTime UtcNow() {
    if (state.simulated) return *state.simulated;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Dividing by 100 ns gives a count of ticks: one second becomes 10,000,000.
    return DateTime(1970, 1, 1) + TimeSpan{sinceEpoch / std::chrono::nanoseconds(100)};
}

DateTime Now() {
    if (state.simulated) return *state.simulated;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void SimulateWallClock(DateTime local) {
    state.simulated = local;
}

void AdvanceClock(float seconds) {
    state.unscaledDelta = seconds;
    state.delta = seconds * state.timeScale;
    state.realTime += seconds;
    state.gameTime += state.delta;
    ++state.frameCount;
    // Adds the unscaled seconds, so the simulated clock runs on even at time scale 0.
    if (state.simulated) state.simulated = state.simulated->AddSeconds(seconds);
}

void ResetClock() {
    // Also drops the simulated wall clock and restores scale 1.
    state = {};
}

}  // namespace engine
