// Bounds-checked access to the store's arrays, for the loaders and queries.
#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <span>
#include <string_view>

#include "data/packs.h"

namespace TextDataCreator {

template <typename Range>
constexpr bool Holds(const Range& range, int index) {
    return index >= 0 && index < std::ssize(range);
}

template <typename Range, typename Value = std::ranges::range_value_t<Range>>
constexpr Value At(const Range& range, int index, Value fallback = {}) {
    return Holds(range, index) ? range[index] : fallback;
}

// One pack's share of an array that holds a whole family.
template <typename Array>
constexpr auto PackPart(Array& array, PackFamily family, Packs pack) {
    const PackFamilyInfo& info = FamilyInfo(family);
    const size_t size = array.size() / info.packCount;
    return std::span(array).subspan(info.Slot(pack) * size, size);
}

// The index of the first clue that begins with this number, or -1.
int FindClue(std::span<const std::string_view> clues, int number);

constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr char Upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
// Spaces, digits and the usual punctuation all sort before the letters.
constexpr bool SortsBeforeLetters(char c) {
    return static_cast<unsigned char>(c) < 'A';
}

// A square holds one byte, so a character outside ASCII fills one square with a question mark.
constexpr bool ContinuesCharacter(char c) {
    return (c & 0xC0) == 0x80;
}
constexpr char SquareFor(char c) {
    return (c & 0x80) != 0 ? '?' : c;
}

}  // namespace TextDataCreator
