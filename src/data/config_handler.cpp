/*
 * Parses keyed rows of text into one table of lower-case keys, each with a list of string values,
 * and answers lookups from it. Init and InitWithinRanges build a whole table through Parse before
 * putting it in m_Dictionary, which Find reads for KeyExists and GetString; GetInt and GetFloat
 * convert what GetString returns. Until the first load a lookup answers as for an absent key, so a
 * caller that needs real values first awaits WaitUntilReady.
 */
#include "data/config_handler.h"

#include <fmt/core.h>

#include "data/data.h"
#include "data/keyed_table.h"
#include "engine/log.h"
#include "engine/text.h"

inline namespace Vornick {
namespace ConfigHandler {

namespace {

using Values = std::vector<std::string>;

std::optional<KeyedTable<Values>> m_Dictionary;

// The pointer leads into m_Dictionary, so it must not be kept across Init or InitWithinRanges,
// which replace the table.
const Values* Find(std::string_view key) {
    if (!m_Dictionary) return nullptr;
    const auto found = m_Dictionary->find(engine::ToLower(key));
    return found == m_Dictionary->end() ? nullptr : &found->second;
}

KeyedTable<Values> Parse(std::string_view text) {
    KeyedTable<Values> table;
    ForEachKeyedRow(text, [&table](const std::vector<std::string_view>& fields, int lineNumber) {
        // try_emplace leaves an existing entry alone, so the first row of a repeated key wins:
        // after rows that set a to 1 and A to 2, a stays 1 and the second row is logged. The
        // values are copied into strings, so they outlive the text.
        if (!table.try_emplace(engine::ToLower(fields[0]), fields.begin() + 1, fields.end()).second) {
            engine::LogError("Configuration line {}: {} is already set", lineNumber, fields[0]);
        }
    });
    return table;
}

// A value that is absent, is not a whole number or lies outside the range cannot be used.
bool IsSound(const KeyedTable<Values>& table, const Range& range) {
    const auto found = table.find(engine::ToLower(range.key));
    return found != table.end() && range.Holds(engine::ParseInt(found->second.front()));
}

std::string_view FirstValue(const KeyedTable<Values>& table, std::string_view key, std::string_view absent) {
    const auto found = table.find(engine::ToLower(key));
    return found == table.end() ? absent : std::string_view(found->second.front());
}

}  // namespace

void Init(std::optional<std::string_view> text) {
    const std::string builtIn = text ? "" : Data::GetResourceText("config").value_or("");
    m_Dictionary = Parse(text.value_or(builtIn));
}

void InitWithinRanges(std::string_view text, std::string_view fallback, std::span<const Range> ranges) {
    KeyedTable<Values> table = Parse(text);
    std::optional<KeyedTable<Values>> fallbackTable;
    for (const Range& range : ranges) {
        if (IsSound(table, range)) continue;
        // Parsed at most once, and only when a range first fails, so a sound text costs no second
        // parse.
        if (!fallbackTable) fallbackTable = Parse(fallback);
        const std::string key = engine::ToLower(range.key);
        const auto kept = fallbackTable->find(key);
        // Absent from both texts, the key stays absent without a log entry.
        if (!table.contains(key) && kept == fallbackTable->end()) continue;
        engine::LogError("The configuration's {} of {} is not a whole number from {} to {}: it keeps {}",
                         range.key, FirstValue(table, key, "nothing"), range.least, range.most,
                         FirstValue(*fallbackTable, key, "no value"));
        if (kept == fallbackTable->end()) {
            table.erase(key);
        } else {
            // The whole list of values is replaced, not just the first, which was checked.
            table.insert_or_assign(key, kept->second);
        }
    }
    m_Dictionary = std::move(table);
}

std::optional<std::string> FirstUnsoundValue(std::string_view text, std::span<const Range> ranges) {
    const KeyedTable<Values> table = Parse(text);
    for (const Range& range : ranges) {
        // A key that the text leaves out passes here, whereas InitWithinRanges gives it the
        // fallback's value.
        if (!table.contains(engine::ToLower(range.key)) || IsSound(table, range)) continue;
        return fmt::format("{} of {} is not a whole number from {} to {}", range.key,
                           FirstValue(table, range.key, "nothing").substr(0, 40), range.least, range.most);
    }
    return std::nullopt;
}

bool KeyExists(std::string_view key) {
    return Find(key) != nullptr;
}

std::string GetString(std::string_view key, int index) {
    const Values* values = Find(key);
    return values && index >= 0 && index < std::ssize(*values) ? (*values)[index] : "";
}

int GetInt(std::string_view key, int index) {
    return engine::ParseInt(GetString(key, index)).value_or(0);
}

float GetFloat(std::string_view key, int index) {
    return static_cast<float>(engine::ParseDouble(GetString(key, index)).value_or(0));
}

bool isReady() {
    return m_Dictionary.has_value();
}

engine::Routine WaitUntilReady() {
    while (!isReady()) co_await engine::NextFrame();
}

}  // namespace ConfigHandler
}  // namespace Vornick
