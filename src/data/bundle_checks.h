// The checks that a downloaded data bundle passes, table by table, before the game uses any of it. Each table
// that a bundle can replace checks its entry by the ranges that its own reading holds; a bundle in which one
// entry fails is refused whole. The puzzle files, the text table, the configurations and the shop catalogue
// are checked here; the tables of the screens add their checks at start-up, before the download begins.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/text_wad.h"

namespace BundleChecks {

// The first problem of the text, naming its value and why; none when the text passes.
using Check = std::optional<std::string> (*)(std::string_view text);

// For the entry of that name. A later check of the same name replaces the earlier one.
void Add(std::string_view entry, Check check);
// The first problem of the bundle's entries, naming the entry.
std::optional<std::string> FirstProblem(const TextWad::EntryViews& bundle);

}  // namespace BundleChecks
