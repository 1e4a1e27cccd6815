// The key names under which each pack is stored. They are a stored format, irregular spellings included.
#pragma once

#include <string>

#include "data/packs.h"

namespace PlayerProgress {

// A table that the pack does not have has an empty name.
struct PackKeys {
    std::string completeAnimShown;
    std::string locks;
    std::string prizes;
    // Later packs store their locks and prizes 30 to an integer; early ones one key each.
    bool flagsArePacked = false;

    std::string grid;
    std::string marks;
    // A puzzle takes this many keys, lettered from A, under each of the two grid names. A cryptogram is one
    // string and has none.
    int gridIntegers = 0;
};

// The pack must have a PackRecord.
const PackKeys& KeysOf(Packs pack);

}  // namespace PlayerProgress
