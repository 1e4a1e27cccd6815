// The table of tuning values: prices, rewards, timings and switches. Keys are compared without regard to
// case. Lookups never fail: an absent key or an unreadable number gives 0 or the empty string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/routine.h"

inline namespace Vornick {
namespace ConfigHandler {

// Replaces the table. With no text, the built-in resource "config" is loaded.
void Init(std::optional<std::string_view> text);

bool KeyExists(std::string_view key);
std::string GetString(std::string_view key, int index = 0);
int GetInt(std::string_view key, int index = 0);
float GetFloat(std::string_view key, int index = 0);

bool isReady();
engine::Routine WaitUntilReady();

}  // namespace ConfigHandler
}  // namespace Vornick
