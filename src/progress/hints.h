// Prices of the hints, quick starts, and which hint explanations have been shown.
#pragma once

#include <array>

#include "progress/saving.h"

namespace PlayerProgress {

inline int costperquickstart = 0;
inline int costperreveal = 0;
inline int costperbin = 0;
inline int costpersimplify = 0;
inline int costpertrophy = 0;
inline int costpertimedchallenge = 0;
inline int CostPerQuest = 0;

inline int AllowQuickStart = 0;
inline int usedquickstart = 0;
inline int usedquickstartadvert = 0;
// By pack id: every pack has one free quick start.
inline std::array<bool, 88> usedfreequickstartonthispuzzletype{};

inline bool revealletterisfree = false;
inline float revealletterisfreebouncetime = 0;

// 1 once that hint has been explained in this run.
inline int ShowHintPopup = 0;
inline int ShowGoldenGridPopup = 0;
inline int ShowSimplifyPopup = 0;

// True while the active pack is of the family of the puzzle of the hour. It halves the four prices below.
bool AreHintsHalfPrice();
int getcostperquickstart();
int getcostperreveal();
int getcostperbin();
int getcostpersimplify();

// Both are about the active pack.
bool AllowFreeQuickStart();
void Setusedfreequickstartonthispuzzletype();

inline void SetUsedQuickStart() {
    StoreSetting(usedquickstart, 1);
}
inline void SetUsedQuickStartAdvert(int num) {
    usedquickstartadvert = num;
}
inline void setShowHintPopup() {
    ShowHintPopup = 1;
}
inline void setShowGoldenGridPopup() {
    ShowGoldenGridPopup = 1;
}
inline void setShowSimplifyPopup() {
    ShowSimplifyPopup = 1;
}

}  // namespace PlayerProgress
