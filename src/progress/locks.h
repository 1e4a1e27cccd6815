// Locked puzzles, and the once-only prizes of the letter families. Callers take the payment for opening.
#pragma once

#include "data/packs.h"

namespace PlayerProgress {

inline int LastSectionUnlocked = 0;

// A puzzle off the pack's map is locked. The single modes are always open.
bool IsPuzzleLockedIn(Packs pack, int pnum);
bool IsThisPuzzleLocked(int pnum);
// Also true for a number that the data has no puzzle for.
bool IsThisDTCPuzzleLocked(int pnum);

// Opens a puzzle of the active pack.
void OpenMiniPuzzle(int pnum);
// False when the data has no such puzzle: nothing is opened, and nothing must be charged.
bool OpenDTCPuzzle(int pnum);
// Opens as many neighbours of the first section as the configuration asks for.
void OpenRarurizsAfterFirstPuzzle();

// These three are about the first giant pack.
int HowManyPuzzlesUnlocked();
bool AreFirstNewPuzzlesOpen();
// Everything open is complete, and the player has opened nothing beyond the starting sections.
bool OnlyLockedSectionsAvailable();

// The lock that a new player finds on a puzzle: 1 locked, 0 open.
int StartingLock(Packs pack, int pnum);

// 1 once the puzzle's completion prize has been given.
int GetAwardedPrize(int pnum, Packs pack);
void SetAwardedPrize(int pnum, Packs pack);

}  // namespace PlayerProgress
