// The one way into play. A launcher makes a pack or mode active and asks for its screen: the section map for
// a pack, the puzzle screen for a single mode and for a new player's first puzzle. None of them checks locks.
#pragma once

#include "data/packs.h"

namespace FrontEnd {

struct LauncherState {
    // The return interstitial shows at most once in a run.
    bool shownbootupCB = false;
};

// Opens any pack or single mode; any other id does nothing.
void Launch(Packs pack);

// Given a pack of another family, these open the map with no pack active.
void RarurizPuzzleButtonPressed(Packs packid);
void NEWDailyDiamondButtonPressed(Packs packid);
void TowerButtonPressed(Packs packid);
void CodewordsButtonPressed(Packs packid);
void WordSlideButtonPressed(Packs packid);
void QuotefallsButtonPressed(Packs packid);
void SevenWordsButtonPressed(Packs packid);
void CryptogramsButtonPressed(Packs packid);
void BritishCrypticsButtonPressed();

// Opens the themed crossword chosen in the diary.
void DTCPuzzleButtonPressed();
// These two do nothing when the data holds no such puzzles.
void FactOfTheDayButtonPressed();
void MissingLettersButtonPressed();
void CrosswordClimberButtonPressed();
void JigsawButtonPressed();

void ZeroAllPackFlags();
// Makes the section at which that family starts the current one.
void MoveGridToFirstSection(PackFamily family);
// Asks for the active pack's section map.
void GotoMapView();
void ConsiderShowingInterstitial();

}  // namespace FrontEnd
