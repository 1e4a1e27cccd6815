// Plays a score on FluidSynth, faster than real time and the same on every run.
#pragma once

#include <string>
#include <vector>

#include "score.h"

namespace soundgen {

inline constexpr int kSampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;
};

// The score's written length and its tail. Throws when the sound font or an instrument is missing.
std::vector<Frame> Render(const Score& score, const std::string& soundFont);

}  // namespace soundgen
