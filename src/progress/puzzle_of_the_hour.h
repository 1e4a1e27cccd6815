// Each hour features the family that the player has left alone longest. Its hints are half price.
#pragma once

#include "data/packs.h"

namespace PlayerProgress {

// The featured family's first pack, or NONE.
inline Packs PuzzleofTheDayPackFocus = Packs::NONE;

// Values of CalculateTodayHour: the last choice, and when each family was last featured, skipped or played.
inline int LastPuzzleOfTheDayRefreshDate = 0;
inline int LastRarurizCompleteDateHour = 0, LastNewDailyDiamondCompleteDateHour = 0,
           LastCryptogramsCompleteDateHour = 0, LastSevenWordsCompleteDateHour = 0,
           LastTowerCompleteDateHour = 0, LastCodewordsCompleteDateHour = 0,
           LastWordSlideCompleteDateHour = 0, LastQuotefallsCompleteDateHour = 0,
           LastCrypticCompleteDateHour = 0;

// Stamps the family of this pack with the current hour. The single modes have no stamp.
void StampFamilyWithThisHour(Packs pack);

void CheckForUpdateToPuzzleoftheDay();
void ActuallyCheckForUpdateToPuzzleoftheDay();
Packs FindBestPuzzleOfTheDay();
// Gives NONE, and stamps the family, for a first pack whose family has nothing open on the strip.
Packs MakeSureThereArePacksOpenOfThisType(Packs pack);

}  // namespace PlayerProgress
