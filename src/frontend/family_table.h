// How each family of packs appears on the start menu, and where its map opens.
#pragma once

#include <string_view>

#include "data/packs.h"
#include "progress/puzzle_status.h"

namespace FrontEnd {

struct FamilyEntry {
    // The family's word in the names of its frames.
    std::string_view faceWord;
    int faceCount = 0;
    // Text keys: why its first pack is locked, and how it is played.
    std::string_view lockedMess;
    std::string_view helpMess;
    float helpTextY = 0;
    // In the help centre.
    std::string_view article;
    int firstColumn = 0;
    int firstRow = 0;
};

// In the order of PackFamily; the last row stands for None.
// clang-format off
inline constexpr FamilyEntry kFamilyTable[] = {
    {"Brimvast",         10, "",                             "zeadMess",         50, "532",
     PlayerProgress::firstpuzzleX, PlayerProgress::firstpuzzleY},
    {"Daily Diamond",    12, "opendailydiamondcriteriaMess", "ddadMess",         64, "51"},
    {"Spirevale",        11, "openspirevalecriteriaMess",    "spirevale2Mess",   64, "141", 5},
    {"Codewords",        11, "opencodewordscriteriaMess",    "codeword2Mess",    64, "292"},
    {"Word Grid",        11, "openwordgridscriteriaMess",    "wordslide2Mess",   50, "293"},
    {"Quote Falls",      12, "openquotefallscriteriaMess",   "quotefalls2Mess",  50, "294"},
    {"British Cryptics",  3, "opencrypticscriteriaMess",     "cryptic2Mess",     64, "295"},
    {"Seven Words",      11, "opensevenwordscriteriaMess",   "sevenwords2Mess",  64, "536"},
    {"Cryptograms",      11, "opencryptogramscriteriaMess",  "cryptograms2Mess", 64, "629"},
    {},
};
// clang-format on

constexpr const FamilyEntry& EntryOf(PackFamily family) {
    return kFamilyTable[static_cast<int>(family)];
}

// The pack before this one in its family; NONE for the first.
constexpr Packs PreviousPack(Packs pack) {
    return PackSlot(pack) == 0 ? Packs::NONE : pack - 1;
}

}  // namespace FrontEnd
