// Randomness that is the same on every machine: saves are positional, so the puzzles must never vary.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace puzzlegen {

// 64-bit FNV-1a. Pass an earlier result to go on from it.
constexpr uint64_t Hash(std::string_view text, uint64_t hash = 0xcbf29ce484222325) {
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

// SplitMix64. Never draw twice within one expression: the order of evaluation is the compiler's choice.
class Random {
public:
    explicit Random(std::string_view seed) : state(Hash(seed)) {}

    uint64_t Next() {
        uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    int Below(size_t limit) { return static_cast<int>(((Next() >> 32) * limit) >> 32); }

    const auto& Pick(const auto& items) { return items[Below(items.size())]; }

    void Shuffle(auto& items) {
        for (size_t count = items.size(); count > 1; --count)
            std::swap(items[count - 1], items[Below(count)]);
    }

private:
    uint64_t state = 0;
};

}  // namespace puzzlegen
