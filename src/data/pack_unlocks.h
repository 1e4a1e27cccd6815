// When the first pack of each family opens to the player, and which families can still be played from the
// start strip. All of these read player progress and change nothing.
#pragma once

#include "data/packs.h"

bool IsTower1Locked();
bool IsDailyDiamondLocked();
bool IsCodewordsLocked();
bool IsQuotefallsLocked();
bool IsSevenWordsLocked();
bool IsCryptogramsLocked();
bool IsWordSlideLocked();
bool IsCrypticLocked();
// The test above for that family. The giant crossword is never locked.
bool IsFirstPackLocked(PackFamily family);

// Whether the family has a pack in openpacks, unless the first one there is its still-locked first pack.
bool IsFamilyActive(PackFamily family);
bool IsThereARarurizPackActive();
bool IsThereANewDailyDiamondPackActive();
bool IsThereATowerPackActive();
bool IsThereACodewordsPackActive();
bool IsThereAWordSlidePackActive();
bool IsThereAQuotefallsPackActive();
bool IsThereACrypticsPackActive();
bool IsThereASevenWordsPackActive();
bool IsThereACryptogramsPackActive();
