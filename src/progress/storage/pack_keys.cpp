/*
 * Builds the stored key names of each pack from a table with one row for each family. The first
 * call of KeysOf walks the rows in order, puts the pack's number into the patterns and keeps the
 * finished names in a list; later calls only index that list by the pack's distance from the first
 * one. The rows must therefore follow the order of the enum without a gap. Progress is found again
 * by these names, so a changed pattern would cut players off from what they have stored.
 */
#include "progress/storage/pack_keys.h"

#include <string_view>
#include <vector>

#include "engine/text.h"

namespace PlayerProgress {

namespace {

// A '#' stands for the pack's number within its family. Most families leave it out of their first pack.
struct KeyPatterns {
    // Both ends belong to the family, so a family of one pack names it twice.
    Packs first = Packs::NONE;
    Packs last = Packs::NONE;
    std::string_view completeAnimShown;
    std::string_view locks;
    std::string_view prizes;
    // The first pack whose flags are packed. The default lies past the last pack, so a family that
    // leaves this out keeps one key a puzzle. The daily themed crossword leaves it out as well,
    // but lock_keys.cpp gives that pack its own packing before it looks at the flag.
    Packs packedFrom = Packs::LASTOFTHEPACKS;
    std::string_view grid;
    std::string_view marks;
    int gridIntegers = 0;
    // Set for a family whose first pack carries the number 1 in its names.
    bool numbersFirstPack = false;
};

// A row out of place shifts the list that KeysOf indexes, and packs would then read and write
// under the names of others.
constexpr KeyPatterns patterns[] = {
    {.first = Packs::RARURIZ1,
     .last = Packs::RARURIZ1,
     .completeAnimShown = "MiniPuzzlesCompleteAnimShown",
     .locks = "MiniPuzzlesLocked",
     .grid = "gridbitwise",
     .gridIntegers = 4},
    {.first = Packs::RARURIZ2,
     .last = Packs::RARURIZ7,
     .completeAnimShown = "Raruriz#CompleteAnimShown",
     .locks = "Raruriz#PuzzlesLocked",
     .grid = "raruriz#gridbitwise",
     .gridIntegers = 4},
    {.first = Packs::DAILYDIAMOND1,
     .last = Packs::DAILYDIAMOND12,
     .completeAnimShown = "NEWDailyDiamond#PuzzlesCompleteAnimShown",
     .locks = "NEWdd#PuzzlesLocked",
     .packedFrom = Packs::DAILYDIAMOND5,
     .grid = "NEWDD#gridbitwise",
     .gridIntegers = 6},
    {.first = Packs::TOWER1,
     .last = Packs::TOWER10,
     .completeAnimShown = "Tower#PuzzlesCompleteAnimShown",
     .locks = "Tower#PuzzlesLocked",
     .packedFrom = Packs::TOWER5,
     .grid = "tower#gridbitwise",
     .gridIntegers = 6},
    {.first = Packs::CODEWORDS1,
     .last = Packs::CODEWORDS10,
     .completeAnimShown = "Codeword#CompleteAnimShown",
     .locks = "Codeword#PuzzlesLocked",
     .prizes = "Codeword#PuzzlesAwardedPrize",
     .packedFrom = Packs::CODEWORDS5,
     .grid = "codeword#gridbitwise",
     .gridIntegers = 7},
    {.first = Packs::WORDSLIDE1,
     .last = Packs::WORDSLIDE10,
     .completeAnimShown = "WordSlide#CompleteAnimShown",
     .locks = "WordSlide#PuzzlesLocked",
     .prizes = "Wordslide#PuzzlesAwardedPrize",
     .packedFrom = Packs::WORDSLIDE5,
     .grid = "wordslide#gridbitwise",
     .marks = "wordslide#RWgridbitwise",
     .gridIntegers = 9},
    {.first = Packs::QUOTEFALLS1,
     .last = Packs::QUOTEFALLS11,
     .completeAnimShown = "Quotefall#CompleteAnimShown",
     .locks = "Quotefall#PuzzlesLocked",
     .prizes = "Quotefall#PuzzlesAwardedPrize",
     .packedFrom = Packs::QUOTEFALLS5,
     .grid = "quotefalls#gridbitwise",
     .marks = "quotefalls#gridbitwiseRW",
     .gridIntegers = 19},
    {.first = Packs::BRITISHCRYPTICS1,
     .last = Packs::BRITISHCRYPTICS1,
     .completeAnimShown = "CrypticCompleteAnimShown",
     .locks = "CrypticPuzzlesLocked",
     .grid = "crypticgridbitwise",
     .gridIntegers = 6},
    {.first = Packs::SEVENWORDS1,
     .last = Packs::SEVENWORDS10,
     .completeAnimShown = "SevenWords#CompleteAnimShown",
     .locks = "SevenWords#PuzzlesLocked",
     .prizes = "SevenWords#PuzzlesAwardedPrize",
     .packedFrom = Packs::SEVENWORDS5,
     .grid = "sevenwords#gridbitwise",
     .gridIntegers = 2},
    {.first = Packs::CRYPTOGRAMS1,
     .last = Packs::CRYPTOGRAMS10,
     .completeAnimShown = "Cryptograms#CompleteAnimShown",
     .locks = "Cryptograms#PuzzlesLocked",
     .prizes = "Cryptograms#PuzzlesAwardedPrize",
     .packedFrom = Packs::CRYPTOGRAMS1,
     .grid = "cryptograms#gridbitwise",
     .numbersFirstPack = true},
    {.first = Packs::DTC,
     .last = Packs::DTC,
     .locks = "DTCPuzzlesLocked",
     .grid = "dtcgridbitwise",
     .gridIntegers = 6},
};

PackKeys MakeKeys(const KeyPatterns& pattern, Packs pack) {
    const int slot = PackSlot(pack);
    // TOWER1 has slot 0 and an empty number, so its locks are under "TowerPuzzlesLocked", while
    // TOWER5 uses "Tower5PuzzlesLocked". CRYPTOGRAMS1 keeps its number and gives
    // "Cryptograms1PuzzlesLocked".
    const std::string number = slot > 0 || pattern.numbersFirstPack ? std::to_string(slot + 1) : "";
    // A pattern that the row leaves out is empty and stays so, which is how a missing table gets
    // its empty name.
    const auto name = [&](std::string_view text) { return engine::ReplaceAll(text, "#", number); };
    return {.completeAnimShown = name(pattern.completeAnimShown),
            .locks = name(pattern.locks),
            .prizes = name(pattern.prizes),
            .flagsArePacked = pack >= pattern.packedFrom,
            .grid = name(pattern.grid),
            .marks = name(pattern.marks),
            .gridIntegers = pattern.gridIntegers};
}

}  // namespace

const PackKeys& KeysOf(Packs pack) {
    // Built once, on the first call, and not changed afterwards, so the references handed out stay
    // valid.
    static const std::vector<PackKeys> keys = [] {
        std::vector<PackKeys> all;
        for (const KeyPatterns& pattern : patterns) {
            for (Packs each = pattern.first; each <= pattern.last; ++each)
                all.push_back(MakeKeys(pattern, each));
        }
        return all;
    }();
    // RARURIZ1 is entry 0 and DAILYDIAMOND1 entry 7, after the seven Raruriz packs. An index past
    // the end throws instead of reading outside the list.
    return keys.at(pack - Packs::RARURIZ1);
}

}  // namespace PlayerProgress
