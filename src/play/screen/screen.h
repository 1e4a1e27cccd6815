// Building the puzzle screen, fitting it around the banner, and its own per-frame step.
#pragma once

#include "toolkit/build.h"

namespace Grid {

struct ScreenFrame {
    // Its hidden state stands for the squares'.
    NuiContainer* gridContainer = nullptr;
    NuiMultiPicture* gridbackground = nullptr;
    NuiTouchArea* gridtouch = nullptr;

    float GridBoxOffset = 0;
    float GridTouchBaseY = 0;
    bool banneratbottom = false;
    float moveupamount = 160;

    // Seconds until the streak and medal popups are queued. The count stands still during an advert.
    float delaytoshowstreakandmedal = 0;
    bool holdstreakandmedalforad = false;

    // The tips make the bar's boxes flash.
    bool flashVC = false;
    bool flashProgress = false;
    bool flashTokens = false;
};

// Under the root, on the main layers.
Nui::Builder ScreenBuilder(float depth);
// A grey that runs from dark to nearly white and back once a second.
Color FlashGrey();

void CreateGrid();
void Start();
void Update();

// Sets GridBoxOffset, and moves the grid's camera and touch area to match.
void gridboxoffsetcalc();
// How far the screen rises to clear a banner at the bottom.
float BottomBannerAdjustment();
float NoGetScreenTypeBottomBannerAdjustment();

}  // namespace Grid
