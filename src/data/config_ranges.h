// The sound range of each tuning value, taken from how the game uses it. A range refuses only what would
// break play: a negative price, reward or count, an interval of the token clock of no time, a value that
// would overflow where it is used, a switch other than 0 or 1. A configuration that comes with a data bundle
// may set any value; one that is missing, not a whole number or outside its range keeps the shipped value.
// Keys without a row here take any value.
#pragma once

#include <span>

#include "data/config_handler.h"

std::span<const ConfigHandler::Range> ConfigRanges();
// The row of the key, or null when it takes any value.
const ConfigHandler::Range* ConfigRangeOf(std::string_view key);

// Loads the named configuration file as the game reads it, holding each value to its range.
void LoadConfiguration(std::string_view name);
