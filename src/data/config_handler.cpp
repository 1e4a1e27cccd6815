#include "data/config_handler.h"

#include "data/data.h"
#include "data/keyed_table.h"
#include "engine/log.h"
#include "engine/text.h"

inline namespace Vornick {
namespace ConfigHandler {

namespace {

using Values = std::vector<std::string>;

std::optional<KeyedTable<Values>> m_Dictionary;

const Values* Find(std::string_view key) {
    if (!m_Dictionary) return nullptr;
    const auto found = m_Dictionary->find(engine::ToLower(key));
    return found == m_Dictionary->end() ? nullptr : &found->second;
}

KeyedTable<Values> Parse(std::string_view text) {
    KeyedTable<Values> table;
    ForEachKeyedRow(text, [&table](const std::vector<std::string_view>& fields, int lineNumber) {
        if (!table.try_emplace(engine::ToLower(fields[0]), fields.begin() + 1, fields.end()).second) {
            engine::LogError("Configuration line {}: {} is already set", lineNumber, fields[0]);
        }
    });
    return table;
}

bool IsOutside(const Values& values, const Range& range) {
    const std::optional<int> value = engine::ParseInt(values.front());
    return value && (*value < range.least || *value > range.most);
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
        const auto found = table.find(engine::ToLower(range.key));
        if (found == table.end() || !IsOutside(found->second, range)) continue;
        if (!fallbackTable) fallbackTable = Parse(fallback);
        const auto kept = fallbackTable->find(found->first);
        engine::LogError("The configuration's {} of {} lies outside {} to {}: it keeps {}", range.key,
                         found->second.front(), range.least, range.most,
                         kept == fallbackTable->end() ? "no value" : kept->second.front());
        if (kept == fallbackTable->end()) {
            table.erase(found);
        } else {
            found->second = kept->second;
        }
    }
    m_Dictionary = std::move(table);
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
