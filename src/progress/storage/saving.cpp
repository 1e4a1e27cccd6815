#include "progress/saving.h"
#include "data/play_state.h"
#include "engine/prefs.h"
#include "progress/storage/grid_keys.h"
#include "progress/storage/lock_keys.h"
#include "progress/storage/packed_tables.h"
#include "progress/storage/plain_keys.h"

namespace PlayerProgress {

namespace {

void SaveFlaggedLocks() {
    for (const PackRecord& record : AllPackRecords()) {
        if (*record.saveLocked && !record.IsRetired()) SaveLocks(record);
    }
    SetAllSaveLockedFlags(false);
}

void SaveMarkedPuzzle() {
    const PackRecord* record = ActiveRecord();
    if (replayingpuzzle || !record || record->IsRetired() || !record->Has(whichgridtosave)) return;
    SavePuzzleGrid(*record, whichgridtosave);
    if (record->pack == Packs::DTC) SaveDTCStatus();
}

}  // namespace

void ForcePrefsSave() {
    forceprefssave = true;
    SetNeedToSave(SAVESETTINGS | SAVE_CURRENCY);
}

void SetAllSaveLockedFlags(bool flag) {
    for (const PackRecord& record : AllPackRecords()) *record.saveLocked = flag;
}

void SetToSaveEverything() {
    NeedtoSave = SAVEEVERYTHING;
    SetAllSaveLockedFlags(true);
}

void MarkNeedToSaveJustOnePuzzle() {
    whichgridtosave = playState.validGrids[0];
    SetNeedToSave(SAVE_JUSTONEPUZZLE);
}

void SaveProgress() {
    if (NeedtoSave == NOSAVENEEDED) return;
    const int groups = std::exchange(NeedtoSave, NOSAVENEEDED);

    SavePlainValues(groups);
    if (groups & SAVESETTINGS) SaveFreeQuickStarts();
    if (groups & SAVE_JIGSAW) {
        ActuallySaveJigsaw();
        ActuallySaveThreeJigsaw();
    }
    if (groups & SAVE_LOCKED) SaveFlaggedLocks();
    if (groups & SAVE_DIARYENTRIES) SaveDiary();
    if (groups & SAVE_JUSTONEPUZZLE) {
        SaveDailyPuzzles();
        SaveMarkedPuzzle();
    }
    if (std::exchange(forceprefssave, false)) engine::prefs::Flush();
}

}  // namespace PlayerProgress
