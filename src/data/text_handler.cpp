/*
 * Loads the text table into one dictionary and answers lookups from it. SetUpTextFile finds the
 * language's column in the heading row, then passes each message row to AddToken under its
 * lower-cased key. GetString lowers the label it is given and falls back to a marker text, while
 * GetToken takes the key as it stands.
 */
#include "data/text_handler.h"

#include "data/data.h"
#include "data/keyed_table.h"
#include "engine/log.h"
#include "engine/text.h"

inline namespace Vornick {
namespace TextHandler {

namespace {

constexpr std::string_view headingKey = "langageheadingsMess";
constexpr std::string_view keyEnding = "mess";
const std::string missingText = "@@@@";

// Empty until SetUpTextFile or AddToken first runs; isReady tests just that.
std::optional<KeyedTable<std::string>> m_Dictionary;

// The names end at the first whole number. Gives the language's column.
size_t ReadHeading(const std::vector<std::string_view>& fields, std::string_view language) {
    size_t column = 1;
    NumberOfLanguages = 0;
    // The limit on i keeps the index, i - 1, inside languagenames. With the fields key, English,
    // French, 2 the loop stops at the 2, having stored two names, and French gives column 2.
    for (size_t i = 1; i < fields.size() && i <= languagenames.size() && !engine::ParseInt(fields[i]); ++i) {
        languagenames[NumberOfLanguages++] = fields[i];
        if (fields[i] == language) column = i;
    }
    return column;
}

}  // namespace

void SetUpTextFile(std::optional<std::string_view> text, std::string_view language) {
    // Keeps the resource's text alive while the rows, which are views into it, are read.
    const std::string builtIn = text ? "" : Data::GetResourceText("KPtext").value_or("");
    m_Dictionary.emplace();
    size_t column = 1;
    bool headingSeen = false;
    ForEachKeyedRow(text.value_or(builtIn), [&](const std::vector<std::string_view>& fields, int lineNumber) {
        // Only the first heading row counts, and its key must match in case too. Rows above it are
        // read from column 1.
        if (!headingSeen && fields[0] == headingKey) {
            column = ReadHeading(fields, language);
            headingSeen = true;
        }
        const std::string key = engine::ToLower(fields[0]);
        if (!key.ends_with(keyEnding)) return;
        const bool translated = column < fields.size();
        if (!translated)
            engine::LogError("Text table line {}: {} has no {} text", lineNumber, fields[0], language);
        // A row too short for the language's column is logged and falls back to its first text.
        AddToken(key, fields[translated ? column : 1]);
    });
}

std::unordered_set<std::string> MessageKeys(std::string_view text) {
    std::unordered_set<std::string> keys;
    ForEachKeyedRow(text, [&keys](const std::vector<std::string_view>& fields, int) {
        std::string key = engine::ToLower(fields[0]);
        if (key.ends_with(keyEnding)) keys.insert(std::move(key));
    });
    return keys;
}

// The reference points into the table, so it must not be kept across a call of SetUpTextFile,
// which destroys the old one.
const std::string& GetString(std::string_view label) {
    if (const std::string* text = GetToken(engine::ToLower(label))) return *text;
    engine::LogError("There is no text for the key {}", label);
    return missingText;
}

const std::string* GetToken(std::string_view key) {
    if (!m_Dictionary) return nullptr;
    const auto found = m_Dictionary->find(key);
    return found == m_Dictionary->end() ? nullptr : &found->second;
}

void AddToken(std::string_view key, std::string_view text) {
    if (!m_Dictionary) m_Dictionary.emplace();
    // try_emplace leaves an existing entry alone, which is what makes the first row of a key win.
    m_Dictionary->try_emplace(std::string(key), text);
}

bool isReady() {
    return m_Dictionary.has_value();
}

engine::Routine WaitUntilReady() {
    while (!isReady()) co_await engine::NextFrame();
}

}  // namespace TextHandler
}  // namespace Vornick
