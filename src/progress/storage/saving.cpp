#include "progress/saving.h"

#include <algorithm>

#include "data/pack_state.h"
#include "data/play_state.h"
#include "engine/prefs.h"
#include "progress/listener.h"
#include "progress/pack_record.h"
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

// The squares of a puzzle of seven words live partly on the screen, and are read from it while it is there.
bool OnScreen(const MarkedPuzzle& mark) {
    return mark.pack == packState.puzzleplaying && mark.puzzle == playState.validGrids[0];
}

void TakeTilesFromScreen(const PackRecord& record, int puzzle) {
    if (record.family != PackFamily::SevenWords) return;
    record.tileMasks[puzzle] =
        Listener().MakeSevenWordsDisabledTilesInteger().value_or(record.tileMasks[puzzle]);
}

// A replay that began after the mark, in the same frame, holds the active pack's squares meanwhile.
void SaveMarkedPuzzles() {
    for (const MarkedPuzzle& mark : std::exchange(whichgridtosave, {})) {
        const PackRecord* record = RecordOf(mark.pack);
        if (!record || record->IsRetired() || !record->Has(mark.puzzle)) continue;
        if (replayingpuzzle && mark.pack == packState.puzzleplaying) continue;
        if (OnScreen(mark)) TakeTilesFromScreen(*record, mark.puzzle);
        SavePuzzleGrid(*record, mark.puzzle);
        if (record->pack == Packs::DTC) SaveDTCStatus();
    }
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

// The tiles are read now as well as at the save, in case the puzzle has left the screen by then.
void MarkPuzzleToSave(Packs pack, int puzzle) {
    SetNeedToSave(SAVE_JUSTONEPUZZLE);
    const MarkedPuzzle mark{pack, puzzle};
    const PackRecord* record = RecordOf(pack);
    if (replayingpuzzle || !record || !record->Has(puzzle)) return;
    if (OnScreen(mark)) TakeTilesFromScreen(*record, puzzle);
    if (std::ranges::find(whichgridtosave, mark) == whichgridtosave.end()) whichgridtosave.push_back(mark);
}

void MarkNeedToSaveJustOnePuzzle() {
    MarkPuzzleToSave(packState.puzzleplaying, playState.validGrids[0]);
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
        SaveMarkedPuzzles();
    }
    if (std::exchange(forceprefssave, false)) engine::prefs::Flush();
}

}  // namespace PlayerProgress
