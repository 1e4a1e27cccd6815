// The game's own multiply-with-carry generator. It is never saved: every run replays the same sequence.
#pragma once

#include <cstdint>

namespace TextDataCreator {

// The state at the start of every run.
inline constexpr std::uint32_t firstSeedW = 123;
inline constexpr std::uint32_t firstSeedZ = 45;

// A zero leaves that word of the state as it is.
void SetSeed(std::uint32_t u, std::uint32_t v);
void SetSeed(std::uint32_t u);

std::uint32_t GetUint();
// Strictly between 0 and 1.
double GetUniform();
// From start to end - 1. Single-precision rounding gives end itself about once in 2^25 draws.
int GetIntRandomRange(int start, int end);

}  // namespace TextDataCreator
