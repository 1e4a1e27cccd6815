// Deletes the keys that loading no longer reads, a little at each start so that no start is slow.

#include "engine/prefs.h"
#include "progress/saving.h"
#include "progress/storage/grid_keys.h"
#include "progress/storage/lock_keys.h"
#include "progress/storage/pack_keys.h"
#include "progress/storage/packing.h"

namespace PlayerProgress {

namespace {

constexpr int keysPerStart = 500;
// A quotefall takes 38 keys, so these packs would otherwise linger for many starts.
constexpr int quotefallKeysPerStart = 4 * keysPerStart;

constexpr PackFamily cleanUpOrder[] = {
    PackFamily::Raruriz,    PackFamily::DailyDiamond, PackFamily::Cryptic,
    PackFamily::Tower,      PackFamily::Codewords,    PackFamily::WordSlide,
    PackFamily::Quotefalls, PackFamily::SevenWords,   PackFamily::Cryptograms};

int DeleteGrid(const PackRecord& record, int pnum) {
    if (!HasStoredGrid(record, pnum)) return 0;
    const std::vector<std::string> keys = GridKeysOf(record, pnum);
    for (const std::string& key : keys) engine::prefs::DeleteKey(key);
    return std::ssize(keys);
}

int DeleteTable(const std::string& base, int count) {
    if (base.empty() || !engine::prefs::HasKey(NumberedKey(base, 0))) return 0;
    for (int index = 0; index < count; ++index) engine::prefs::DeleteKey(NumberedKey(base, index));
    return count;
}

void DeletePack(const PackRecord& record, int& keysdeleted) {
    const int limit = record.family == PackFamily::Quotefalls ? quotefallKeysPerStart : keysPerStart;
    for (int pnum = 0; pnum < record.puzzles && keysdeleted < limit; ++pnum)
        keysdeleted += DeleteGrid(record, pnum);

    // The lock and prize tables wait for a start that has had nothing else to delete.
    if (keysdeleted > 0) return;
    const PackKeys& keys = KeysOf(record.pack);
    keysdeleted += DeleteTable(keys.locks, LockKeyCount(record));
    keysdeleted += DeleteTable(keys.prizes, LockKeyCount(record));
}

}  // namespace

int DeleteUnusedKeys() {
    int keysdeleted = 0;
    for (const PackFamily family : cleanUpOrder) {
        for (const PackRecord& record : RecordsOf(family)) {
            if (record.IsRetired() && keysdeleted < keysPerStart) DeletePack(record, keysdeleted);
        }
    }
    const PackRecord& themed = *RecordOf(Packs::DTC);
    for (int pnum = 0; pnum < themed.PuzzlesInData() && keysdeleted < keysPerStart; ++pnum) {
        if (themed.status[pnum] == StatusComplete) keysdeleted += DeleteGrid(themed, pnum);
    }
    return keysdeleted;
}

}  // namespace PlayerProgress
