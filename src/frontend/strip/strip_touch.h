// The one touch area over the strip. A finger either drags the strip, or chooses the tile or info button
// under it by resting or lifting without having moved far.
#pragma once

#include "data/packs.h"
#include "toolkit/build.h"

namespace FrontEnd {

struct StripTouchState {
    NuiTouchArea* frontendtouch = nullptr;
    bool touchingscroll = false;
    // Where the finger came down, and where it was last seen.
    Vec2 originaltouchpos{0};
    Vec2 initialtouchpos{0};
    float firsttouchtime = 0;
    // This touch has been decided or cancelled.
    bool madepresseddecision = false;
    // The pack or info button chosen.
    Packs buttontouchnum = Packs::NONE;
};

void CreateStripTouchArea();
void SetFrontEndTouchYco();

}  // namespace FrontEnd
