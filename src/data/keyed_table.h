// What the text table and the configuration table share: the shape of their files and of their maps.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/text_utils.h"

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <typename Value>
using KeyedTable = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// Visits each row that has a key and at least one value, with its line number. "//" starts a comment line.
template <typename Visit>
void ForEachKeyedRow(std::string_view text, Visit visit) {
    int lineNumber = 0;
    for (std::string_view line : TextUtils::Lines(text)) {
        ++lineNumber;
        if (line.starts_with("//")) continue;
        const std::vector<std::string_view> fields = TextUtils::Fields(line);
        if (fields.size() >= 2) visit(fields, lineNumber);
    }
}
