/*
 * Walks a table line by line and cell by cell, and describes the first value above the limit.
 */
#include "data/text_bound.h"

#include <fmt/core.h>

#include <vector>

#include "data/text_utils.h"

namespace TextBound {

std::optional<std::string> FirstLongValue(std::string_view text) {
    const std::vector<std::string_view> lines = TextUtils::Lines(text);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = TextUtils::Fields(lines[line]);
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            // A value of exactly 1024 bytes passes. Fields drops empty cells, so the reported cell
            // number counts only the filled ones.
            if (cells[cell].size() <= longestValue) continue;
            return fmt::format("line {} cell {}: a value of {} bytes is longer than {}", line + 1, cell + 1,
                               cells[cell].size(), longestValue);
        }
    }
    return std::nullopt;
}

}  // namespace TextBound
