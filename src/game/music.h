// Background music. Whenever nothing is playing, also after Stop or Pause, the next frame starts another
// track.
#pragma once

#include <string_view>

namespace Music {

void OnCreate();
void Update();

// Applies the player's music volume.
void SetVolume();

void Play(std::string_view clipName);
void Pause();
void Resume();
void Stop();

}  // namespace Music
