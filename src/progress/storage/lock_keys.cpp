#include "progress/storage/lock_keys.h"

#include <optional>
#include <vector>

#include "progress/storage/pack_keys.h"
#include "progress/storage/packing.h"

namespace PlayerProgress {

namespace {

constexpr std::string_view dtcStatusKey = "DTCPuzzlesStatus";
// No packed form uses the sign bit, so a stored group is never this.
constexpr int absentKey = -1;

std::optional<BitPacking> PackingOf(const PackRecord& record) {
    if (record.pack == Packs::DTC) return BitPacking{.bits = 1, .perInteger = 31};
    if (KeysOf(record.pack).flagsArePacked) return BitPacking{.bits = 1, .perInteger = 30};
    return std::nullopt;
}

// A packed flag is set where the table holds `setValue`.
void SaveTable(const PackRecord& record, std::string_view base, std::span<const int> table,
               int setValue = 1) {
    const std::optional<BitPacking> packing = PackingOf(record);
    if (!packing) {
        WriteNumbered(base, table);
        return;
    }
    std::vector<int> stored(LockKeyCount(record));
    for (int pnum = 0; pnum < record.PuzzlesInData(); ++pnum)
        packing->Put(stored, pnum, table[pnum] == setValue);
    WriteNumbered(base, stored);
}

void LoadTable(const PackRecord& record, std::string_view base, std::span<int> table, int setValue = 1) {
    const std::optional<BitPacking> packing = PackingOf(record);
    std::vector<int> stored(LockKeyCount(record));
    ReadNumbered(base, stored, absentKey);
    for (int pnum = 0; pnum < record.PuzzlesInData(); ++pnum) {
        const int integer = stored[packing ? pnum / packing->perInteger : pnum];
        if (integer != absentKey) table[pnum] = packing ? packing->Get(stored, pnum) * setValue : integer;
    }
}

}  // namespace

int LockKeyCount(const PackRecord& record) {
    // A table that exactly fills its integers is followed by one more, which is empty.
    const std::optional<BitPacking> packing = PackingOf(record);
    return packing ? record.PuzzlesInData() / packing->perInteger + 1 : record.puzzles;
}

void SaveLocks(const PackRecord& record) {
    const PackKeys& keys = KeysOf(record.pack);
    SaveTable(record, keys.locks, record.locks);
    if (!record.prizes.empty()) SaveTable(record, keys.prizes, record.prizes);
}

void LoadLocks(const PackRecord& record) {
    if (record.IsRetired()) {
        // Its puzzles open as they are completed, with the grids.
        std::ranges::fill(record.prizes, 1);
        return;
    }
    const PackKeys& keys = KeysOf(record.pack);
    LoadTable(record, keys.locks, record.locks);
    if (!record.prizes.empty()) LoadTable(record, keys.prizes, record.prizes);
}

void SaveDTCStatus() {
    SaveTable(*RecordOf(Packs::DTC), dtcStatusKey, DTCPuzzleStatus, StatusComplete);
}

void LoadDTCStatus() {
    LoadTable(*RecordOf(Packs::DTC), dtcStatusKey, DTCPuzzleStatus, StatusComplete);
}

}  // namespace PlayerProgress
