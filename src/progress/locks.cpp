/*
 * Opens puzzles and tells whether they are locked, using the lock table in the pack's record. Both
 * ways of opening go through one helper, which checks the number, clears the lock, marks the locks
 * for saving and tells the screens and analytics. Prizes share the locks' save flags, so giving a
 * prize marks the locks for saving as well.
 */
#include "progress/locks.h"

#include <algorithm>

#include "data/config_handler.h"
#include "progress/listener.h"
#include "progress/pack_record.h"
#include "progress/puzzle_status.h"
#include "progress/saving.h"
#include "progress/services.h"

namespace PlayerProgress {

namespace {

constexpr int firstTowerPuzzle = 4;

void MarkLocksForSaving(const PackRecord& record) {
    *record.saveLocked = true;
    SetNeedToSave(SAVE_LOCKED);
}

bool Open(const PackRecord& record, int pnum) {
    if (pnum < 0 || pnum >= record.PuzzlesInData()) return false;
    record.locks[pnum] = 0;
    MarkLocksForSaving(record);
    if (record.pack != Packs::DTC) Listener().SetMapModeIconTextures();
    LastSectionUnlocked = pnum;
    Services().setUpFlurryAnalyticsEvent(ProgressEvent::FE_PUZZLE_SECTION_UNLOCKED);
    return true;
}

// The neighbours of the first section open in rings: 2 beside it, 4 with those above and below, or all 8.
int NeighboursToOpen() {
    const int wanted = ConfigHandler::GetInt("InitialOpenedPuzzles");
    // Rounds the configured number down to a whole ring: 5 opens 4, 20 opens 8 and 1 opens none.
    for (const int ring : {8, 4, 2}) {
        if (wanted >= ring) return ring;
    }
    return 0;
}

}  // namespace

bool IsPuzzleLockedIn(Packs pack, int pnum) {
    // The range test comes before the table read, so a number off the map never indexes the locks.
    const PackRecord* record = RecordOf(pack);
    return record && (pnum < 0 || pnum >= record->PuzzlesInData() || record->locks[pnum] == 1);
}

bool IsThisPuzzleLocked(int pnum) {
    return IsPuzzleLockedIn(packState.puzzleplaying, pnum);
}

bool IsThisDTCPuzzleLocked(int pnum) {
    return IsPuzzleLockedIn(Packs::DTC, pnum);
}

void OpenMiniPuzzle(int pnum) {
    if (const PackRecord* record = ActiveRecord()) Open(*record, pnum);
}

bool OpenDTCPuzzle(int pnum) {
    return Open(*RecordOf(Packs::DTC), pnum);
}

void OpenRarurizsAfterFirstPuzzle() {
    constexpr int row = GiantLayout.columns;
    // The order matches the rings: the first two offsets lie beside the section, the next two
    // above and below, and the last four at the corners. A prefix of 2, 4 or 8 is therefore a
    // whole ring. The offsets are applied to the active pack.
    constexpr int neighbours[] = {1, -1, -row, row, row + 1, -row - 1, row - 1, -row + 1};
    for (const int offset : std::span(neighbours).first(NeighboursToOpen()))
        OpenMiniPuzzle(FirstSection + offset);
}

int HowManyPuzzlesUnlocked() {
    return TextDataCreator::RARURIZSNUMPERPACK - std::ranges::count(RecordOf(Packs::RARURIZ1)->locks, 1);
}

bool AreFirstNewPuzzlesOpen() {
    return !IsPuzzleLockedIn(Packs::RARURIZ1, FirstSection + 1);
}

bool OnlyLockedSectionsAvailable() {
    for (int pnum = 0; pnum < TextDataCreator::RARURIZSNUMPERPACK; ++pnum) {
        if (RarurizPuzzlesLocked[pnum] != 1 && RarurizPuzzleStatus[pnum] != StatusComplete) return false;
    }
    // The 1 is the first section itself, so a ring of 4 allows 5 open puzzles. The floor of 2
    // keeps the limit at 3 even when the configuration opens no neighbours.
    return HowManyPuzzlesUnlocked() <= 1 + std::max(NeighboursToOpen(), 2);
}

int StartingLock(Packs pack, int pnum) {
    const bool open = (pack == Packs::RARURIZ1 && pnum == FirstSection) ||
                      (VariableAnyTower(pack) && pnum == firstTowerPuzzle);
    return open ? 0 : 1;
}

int GetAwardedPrize(int pnum, Packs pack) {
    const PackRecord* record = RecordOf(pack);
    return record ? EntryOf(record->prizes, pnum) : 0;
}

void SetAwardedPrize(int pnum, Packs pack) {
    const PackRecord* record = RecordOf(pack);
    if (!record || !InTable(record->prizes, pnum)) return;
    record->prizes[pnum] = 1;
    MarkLocksForSaving(*record);
}

}  // namespace PlayerProgress
