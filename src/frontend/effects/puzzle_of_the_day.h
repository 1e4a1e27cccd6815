// The featured pack: a button that scrolls the strip to it, a label on its tile, and golden stars around
// both.
#pragma once

#include "toolkit/build.h"

namespace FrontEnd {

struct PuzzleOfTheDayState {
    NuiButton* PuzzleOfTheDayButton = nullptr;
    NuiMultiPicture* PuzzleOfTheDay = nullptr;
    NuiPicture* PuzzleOfTheDayDescriptionBox = nullptr;
    NuiFlowingText* PuzzleOfTheDayDescriptionText1 = nullptr;
    // The label's bounce runs from just above 0 to 1.
    float PuzzleOftheDayDescriptionBounce = 0;
};

void CreatePuzzleOfTheDay();
// The frame is the family's place in strip order.
void SetPuzzleOfTheDayFrame(int frame);
// Shows the button and the label if a pack is featured, and answers whether one is.
bool UpdatePuzzleOfTheDayControls();
void UpdatePuzzleOfTheDayEffects();

void CreateFrontEndParticles();
// Starts one star on a circle, unless all are in use.
void SetupPuzzleOftheDaySparkle(float x, float y, float maxradius, float maxdelay, float size,
                                bool scrollalong);
void UpdateFrontEndParticles();
void TurnOffFrontEndParticles();

}  // namespace FrontEnd
