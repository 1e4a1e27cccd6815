// Turns a raw rendering into a finished sound file.
#pragma once

#include <filesystem>
#include <vector>

#include "render.h"

namespace soundgen {

// Fades both ends, so that nothing clicks, and brings the loudest passage to the score's loudness, or as near
// to it as the peaks allow without clipping. Throws for a silent rendering.
void Master(std::vector<Frame>& frames, const Score& score);

// 16-bit stereo. Makes the folder when it is missing.
void WriteWav(const std::filesystem::path& path, const std::vector<Frame>& frames);

}  // namespace soundgen
