// The table of every text that the player sees, looked up by message key. Keys end in "mess" and are
// compared without regard to case; the first row of a key wins.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/routine.h"

inline namespace Vornick {
namespace TextHandler {

// The languages named by the file's heading row.
inline std::array<std::string, 20> languagenames;
inline int NumberOfLanguages = 0;

// Replaces the table. A language that the heading row does not name reads the first column. With no text,
// the built-in resource "KPtext" is loaded.
void SetUpTextFile(std::optional<std::string_view> text, std::string_view language);

// The message keys of a text table, lower-cased, without loading it.
std::unordered_set<std::string> MessageKeys(std::string_view text);

// A missing key gives "@@@@" and is logged as an error. To probe for a key, use GetToken.
const std::string& GetString(std::string_view label);

// The text of a key that is already in lower case, or null.
const std::string* GetToken(std::string_view key);
// Does nothing when the (lower-case) key is present.
void AddToken(std::string_view key, std::string_view text);

bool isReady();
engine::Routine WaitUntilReady();

}  // namespace TextHandler
}  // namespace Vornick
