// The sound range of each tuning value, taken from how the game uses it: a price or a reward is never
// negative, a starting balance or a reward stays within what play gives, an interval of the token clock
// lasts between a second and a day, a switch is 0 or 1. A configuration that comes with a data bundle may
// set any value; one outside its range keeps the shipped value. Keys without a row here take any value.
#pragma once

#include <span>

#include "data/config_handler.h"

std::span<const ConfigHandler::Range> ConfigRanges();

// Loads the named configuration file as the game reads it, holding each value to its range.
void LoadConfiguration(std::string_view name);
