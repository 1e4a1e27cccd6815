// Sound effects, played at the player's effects volume. They overlap freely.
#pragma once

#include <string_view>

namespace Sfx {

void OnCreate();

// Letter case plays no part. An unknown name plays nothing and is logged as an error.
void Play(std::string_view clipName);

}  // namespace Sfx
