/*
 * Turns text into whole numbers and holds them to stated ranges. Values are parsed as 64-bit
 * numbers and compared before they are narrowed, so one too large for an int is refused, not
 * wrapped. RangeProblem gives the verdict both for FirstCellProblem, which scans a whole table,
 * and for CellNumber, which reads one cell of a line already split.
 */
#include "data/number_range.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "data/text_utils.h"
#include "engine/log.h"
#include "engine/text.h"

// Clamps before it narrows: with a range of 0 to 100, 5000000000 gives 100 and -3 gives 0. The
// range needs least <= most.
int NumberRange::Clamp(std::int64_t value) const {
    return static_cast<int>(std::clamp<std::int64_t>(value, least, most));
}

std::optional<std::string> RangeProblem(std::string_view text, NumberRange range) {
    const std::optional<std::int64_t> value = engine::ParseInt64(text);
    if (!value) return fmt::format("\"{}\" is not a whole number", text.substr(0, 40));
    if (!range.Holds(*value)) return fmt::format("{} is outside {} to {}", *value, range.least, range.most);
    return std::nullopt;
}

std::optional<int> NumberWithin(std::string_view text, NumberRange range) {
    const std::optional<std::int64_t> value = engine::ParseInt64(text);
    if (!value || !range.Holds(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

// The first matching entry wins, so the order of entries matters where an `onwards` one overlaps
// another.
const NumberRange* RangeOf(NumberCells numbers, std::string_view keyword, std::size_t cell) {
    for (const NumberCell& number : numbers) {
        if (number.keyword == keyword && (number.onwards ? cell >= number.cell : cell == number.cell))
            return &number.range;
    }
    return nullptr;
}

std::optional<std::string> FirstCellProblem(std::string_view text, NumberCells numbers) {
    const std::vector<std::string_view> lines = TextUtils::Lines(text);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = TextUtils::Fields(lines[line]);
        // Entries are tried in their own order, so the problem reported for a line need not be its
        // leftmost.
        for (const NumberCell& number : numbers) {
            if (!lines[line].starts_with(number.keyword)) continue;
            for (std::size_t cell = number.cell; cell < cells.size(); ++cell) {
                if (const auto problem = RangeProblem(cells[cell], number.range))
                    return fmt::format("line {} cell {}: {}", line + 1, cell + 1, *problem);
                if (!number.onwards) break;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> CellNumber(std::string_view table, NumberCells numbers, std::string_view keyword,
                              std::span<const std::string_view> cells, std::size_t cell) {
    const NumberRange* range = RangeOf(numbers, keyword, cell);
    const std::string_view text = cell < cells.size() ? cells[cell] : std::string_view();
    // A cell without a stated range is held to 0 to 0, so a 5 there is refused.
    const auto problem = RangeProblem(text, range ? *range : NumberRange{});
    if (!problem) return static_cast<int>(*engine::ParseInt64(text));
    engine::LogError("{}: {} line, cell {}: {}", table, keyword, cell + 1, *problem);
    return std::nullopt;
}
