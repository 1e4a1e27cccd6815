/*
 * Reads and writes a span of integers in the preference store, one key for each element, numbered
 * from 0.
 */
#include "progress/storage/packing.h"

#include "engine/prefs.h"

namespace PlayerProgress {

std::string NumberedKey(std::string_view base, int index) {
    return std::string(base) + std::to_string(index);
}

// An empty span touches no key, so callers may pass one without a test.
void WriteNumbered(std::string_view base, std::span<const int> values) {
    for (int index = 0; index < std::ssize(values); ++index)
        engine::prefs::SetInt(NumberedKey(base, index), values[index]);
}

void ReadNumbered(std::string_view base, std::span<int> values, int absent) {
    for (int index = 0; index < std::ssize(values); ++index)
        values[index] = engine::prefs::GetInt(NumberedKey(base, index), absent);
}

}  // namespace PlayerProgress
