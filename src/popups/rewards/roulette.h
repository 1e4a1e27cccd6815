// The swinging needle that stands in for the chest on the small reward panel. The player stops it on a
// multiplier.
#pragma once

#include "toolkit/build.h"

namespace Popup {

struct RouletteState {
    NuiMultiPicture* rouletterewardbackground = nullptr;
    NuiPicture* rouletteneedle = nullptr;
    NuiButton* roulettebutton = nullptr;

    bool doingroulette = false;
    bool roulettestopped = false;
    int roulettemultiplier = 1;
    // Seconds since the needle was stopped.
    float rouletterewardtimer = 0;
};

void BuildRoulette();
void ResetRoulette();
// The prize is the stake times the multiplier.
void OpenRoulette(int stake);
void StepRoulette();

}  // namespace Popup
