// The stored form of the locks and prize flags: one key a puzzle in early packs, 30 flags an integer in
// later ones, and 31 an integer in the daily themed crossword, which stores its completions likewise.
#pragma once

#include "progress/pack_record.h"

namespace PlayerProgress {

void SaveLocks(const PackRecord& record);
// Expects the pack freshly reset: an absent key leaves its puzzles as they are.
void LoadLocks(const PackRecord& record);

// The number of keys that the pack's lock table takes, and its prize table if it has one.
int LockKeyCount(const PackRecord& record);

void SaveDTCStatus();
void LoadDTCStatus();

}  // namespace PlayerProgress
