// The game's only source of time. Frame times stand still within a frame, and long frames count in full.
#pragma once

#include "engine/date_time.h"

namespace engine {

// Seconds since the previous frame, and since start-up, multiplied by the time scale.
float DeltaTime();
float GameTime();
float UnscaledDeltaTime();
double RealTime();
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The local wall clock.
DateTime Now();
DateTime UtcNow();

// Detaches the wall clock from the system's: it reads `local` (in a zone without offset) and from then on
// advances only with the frames.
void SimulateWallClock(DateTime local);

// For the frame loop.
void AdvanceClock(float seconds);
void ResetClock();

}  // namespace engine
