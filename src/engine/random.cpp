/*
 * Draws every number from one shared state, which SeedRandom replaces and each call moves on, so
 * results depend on the order of calls.
 */
#include "engine/random.h"

#include <cstdint>

namespace engine {
namespace {

std::uint64_t state = 0;

// SplitMix64, upper half.
std::uint32_t Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

}  // namespace

void SeedRandom(int seed) {
    state = static_cast<std::uint32_t>(seed);
}

int RandomInt(int minimum, int limit) {
    if (limit <= minimum) return minimum;
    // Widened first, since the distance can exceed an int.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(limit) - minimum);
    // A draw of 0x80000000 for 0 to 10 gives 5.
    return minimum + static_cast<int>(Next() * count >> 32);
}

float RandomFloat(float minimum, float maximum) {
    return minimum + (maximum - minimum) * (static_cast<float>(Next() >> 8) / (1 << 24));
}

}  // namespace engine
