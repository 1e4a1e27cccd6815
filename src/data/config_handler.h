// The table of tuning values: prices, rewards, timings and switches. Keys are compared without regard to
// case. Lookups never fail: an absent key or an unreadable number gives 0 or the empty string.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/routine.h"

inline namespace Vornick {
namespace ConfigHandler {

// Replaces the table. With no text, the built-in resource "config" is loaded.
void Init(std::optional<std::string_view> text);

// The whole numbers that a key may sensibly hold.
struct Range {
    std::string_view key;
    int least = 0;
    int most = 0;

    bool Holds(std::optional<int> value) const { return value && *value >= least && *value <= most; }
};
// Replaces the table, as Init does. A ranged key whose value is missing, is not a whole number or lies
// outside its range then takes the fallback text's value instead (or becomes absent when the fallback lacks
// the key), as an error in the log. Only the first value of such a key is checked.
void InitWithinRanges(std::string_view text, std::string_view fallback, std::span<const Range> ranges);
// The first ranged key that the text sets to something other than a whole number within its range.
std::optional<std::string> FirstUnsoundValue(std::string_view text, std::span<const Range> ranges);

bool KeyExists(std::string_view key);
std::string GetString(std::string_view key, int index = 0);
int GetInt(std::string_view key, int index = 0);
float GetFloat(std::string_view key, int index = 0);

bool isReady();
engine::Routine WaitUntilReady();

}  // namespace ConfigHandler
}  // namespace Vornick
