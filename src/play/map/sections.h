// Going between the map and a section, paying for locked sections, and the pictures of the map's icons.
//
// SetPuzzleMode and SetMapMode only set the view's aim; the switch itself is in screen/view.h.
#pragma once

#include "play/squares/geometry.h"

namespace Grid {

inline constexpr int kCoinsPerToken = 60;

// Indices into the front end's tables of icon pictures.
enum MapIcon {
    kIconLocked = 0,
    kIconOpen = 1,
    kIconStarted = 2,
    kIconComplete = 4,
    // The first of six frames.
    kIconPrize = 5,
    kIconLaterChapter = 11,
    kIconThisChapter = 12,
    kIconSponsored = 13,
    kIconPointedOut = 14,
    kIconMystery = 15,
};

struct Sections {
    // Both are chosen anew whenever the map is shown, and may be kNoSection.
    int prizepuzzle = kNoSection;
    int highlightaffordablepuzzle = kNoSection;
    // The section pointed out opens for a video.
    bool flashvideopuzzle = false;
    // A completed section is on show.
    bool lookatanswers = false;
    // Or else with coins.
    bool payingwithtokens = false;
    // The last video asked for has started.
    bool adcompleted = false;
};

// Enters the current section, opening it first when it is locked. Answers false when the player cannot pay
// and has been sent to the not-enough page.
bool SetPuzzleMode();
void SetMapMode();

void FindAffordablePuzzle();
void ChoosePrizePuzzle();
// Clears the squares solved in a replay.
void setWordsForTT();

void SetMapModeIconTextures();
void SetMapIcon(int section, int picture);
// Ends the current section's blink with its icon on.
void ShowCurrentMapIcon();

void ShowARewardedAdWithConsentFlow();
void ShowAnInterstitialAdWithConsentFlow();

}  // namespace Grid
