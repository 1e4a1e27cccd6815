// Reads the data files in which every line that begins with "#" is one record of tab-separated cells.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "data/text_utils.h"
#include "engine/log.h"

using RecordCells = std::vector<std::string_view>;

inline constexpr std::string_view kRecordMarker = "#";

// Fills the table in file order. A record with too few cells is logged and left empty, so that the later ones
// keep the numbers under which they are saved. Records beyond the table are logged and ignored.
template <typename Record>
void ReadRecords(std::string_view text, std::span<Record> table, std::size_t cellsNeeded,
                 Record (*read)(const RecordCells&)) {
    std::ranges::fill(table, Record{});
    const auto lines = TextUtils::Lines(text, TextUtils::LineFilter::Requiring(kRecordMarker));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const RecordCells cells = TextUtils::Fields(lines[index]);
        if (index < table.size() && cells.size() >= cellsNeeded)
            table[index] = read(cells);
        else
            engine::LogWarning("Ignored the record \"{}\"", lines[index]);
    }
}

// For an enumeration whose members count up from 0, which stands for an unknown keyword.
template <typename Enum>
Enum FromKeyword(std::span<const std::string_view> keywords, std::string_view keyword) {
    const auto found = std::ranges::find(keywords, keyword);
    return static_cast<Enum>(found == keywords.end() ? 0 : found - keywords.begin());
}
