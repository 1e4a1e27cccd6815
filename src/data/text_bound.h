// The longest value that a table of texts from outside may hold. Every glyph of a text is laid out and drawn
// in each frame that shows it, so a table of long texts slows every frame: a downloaded text table or puzzle
// file with a longer value is refused whole, as one with a number out of its range is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace TextBound {

// In bytes. The longest shipped text is 219 bytes, and the longest value of a puzzle file a row of a grid of
// 650 squares.
inline constexpr std::size_t longestValue = 1024;

// The first value of the tab-separated text that is longer, with its line; none when every value fits.
std::optional<std::string> FirstLongValue(std::string_view text);

}  // namespace TextBound
