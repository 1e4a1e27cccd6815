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

}  // namespace

void Init(std::optional<std::string_view> text) {
    const std::string builtIn = text ? "" : Data::GetResourceText("config").value_or("");
    m_Dictionary.emplace();
    ForEachKeyedRow(text.value_or(builtIn), [](const std::vector<std::string_view>& fields, int lineNumber) {
        if (!m_Dictionary->try_emplace(engine::ToLower(fields[0]), fields.begin() + 1, fields.end()).second) {
            engine::LogError("Configuration line {}: {} is already set", lineNumber, fields[0]);
        }
    });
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
