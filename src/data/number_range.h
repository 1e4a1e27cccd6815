// The whole numbers that a value from outside may hold. Every table that a data bundle can replace states the
// range of each of its numbers beside its columns and reads them through here, so that the check that a
// downloaded bundle passes and the game's own reading hold a value to the same range.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "progress/currency.h"

struct NumberRange {
    int least = 0;
    int most = 0;

    bool Holds(std::int64_t value) const { return value >= least && value <= most; }
    int Clamp(std::int64_t value) const;
};

namespace Ranges {

inline constexpr int largest = std::numeric_limits<int>::max();

// A count, threshold or gap that is only compared.
inline constexpr NumberRange whole{0, largest};
// A price or a reward in coins or tokens. A larger price could never be paid and a larger reward pays no
// more; doubled, as a daily reward may be, or taken from a balance, it still fits an int.
inline constexpr NumberRange amount{0, PlayerProgress::CurrencyLimit};

}  // namespace Ranges

// Why the text is not a whole number within the range, or none when it is one.
std::optional<std::string> RangeProblem(std::string_view text, NumberRange range);
// The text's number, when it is a whole number within the range.
std::optional<int> NumberWithin(std::string_view text, NumberRange range);

// A number in the lines of a tab-separated table that start with the keyword: the cell, counted from the
// line's first, and its range; with `onwards`, every cell from that one to the end of the line.
struct NumberCell {
    std::string_view keyword;
    std::size_t cell = 0;
    NumberRange range;
    bool onwards = false;
};
using NumberCells = std::span<const NumberCell>;

// The range of that cell of a line that starts with the keyword; null when the table has none.
const NumberRange* RangeOf(NumberCells numbers, std::string_view keyword, std::size_t cell);
// The first number of the text that is no whole number within its range, with its line; cells that a line
// lacks are not looked for.
std::optional<std::string> FirstCellProblem(std::string_view text, NumberCells numbers);
// One cell of a line of the table, when it is a whole number within its range; otherwise none, logged as an
// error that names the table, so that the reader can refuse what depends on it.
std::optional<int> CellNumber(std::string_view table, NumberCells numbers, std::string_view keyword,
                              std::span<const std::string_view> cells, std::size_t cell);
