// The values that are stored as they are, one to a key. Resetting, saving and loading walk the same tables.
#pragma once

#include <string_view>

namespace PlayerProgress {

// Holds the A/B cohort. A save exists exactly when this key does.
inline constexpr std::string_view CohortKey = "AorB";

// Gives every value what a new player starts with, before the configuration has its say.
void ResetPlainValues();
// Writes the keys of the groups in the mask.
void SavePlainValues(int groups);
// An absent key gives its default. So does a value that is used as an index and is out of range.
void LoadPlainValues();

}  // namespace PlayerProgress
