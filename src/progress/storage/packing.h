// Small values packed into the 32-bit integers of the preference store, and runs of numbered keys.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace PlayerProgress {

// The first value of each integer takes its lowest bits.
struct BitPacking {
    int bits = 0;
    int perInteger = 0;

    constexpr int IntegersFor(int values) const { return (values + perInteger - 1) / perInteger; }

    // The integers must start at zero. A value too wide for its place loses its high bits.
    constexpr void Put(std::span<int> integers, int index, int value) const {
        integers[index / perInteger] |= (value & Mask()) << Shift(index);
    }
    constexpr int Get(std::span<const int> integers, int index) const {
        return (integers[index / perInteger] >> Shift(index)) & Mask();
    }

    template <typename Values>
    void Pack(const Values& values, std::span<int> integers) const {
        std::ranges::fill(integers, 0);
        for (int index = 0; index < std::ssize(values); ++index) Put(integers, index, values[index]);
    }

    template <typename Values>
    void Unpack(std::span<const int> integers, Values&& values) const {
        for (int index = 0; index < std::ssize(values); ++index) values[index] = Get(integers, index);
    }

private:
    constexpr int Mask() const { return (1 << bits) - 1; }
    constexpr int Shift(int index) const { return index % perInteger * bits; }
};

// The base followed by the index in decimal.
std::string NumberedKey(std::string_view base, int index);
void WriteNumbered(std::string_view base, std::span<const int> values);
void ReadNumbered(std::string_view base, std::span<int> values, int absent = 0);

}  // namespace PlayerProgress
