// Touches on the grid: they select words and take letters back, or pan the map and pick a section.
//
// Grid coordinates are about the size of the squares' own, with the middle of the window at (0, 40).
#pragma once

#include "toolkit/touch/custom_input.h"

namespace Grid {

struct Touches {
    // The squares' pitch as touches measure it, and the pitch of the whole map's icons.
    float xStep = 0;
    float yStep = 0;
    float xmini = 0;
    float ymini = 0;

    // Where the touch began, and where panning the map has taken it.
    Vec2 initialtouchpos{0};
    Vec2 touchpos{0};
    // The latest touch in the puzzle view. Reward coins fly from here.
    Vec2 currenttouchpos{0};
    float modeWhenBegun = 0;
    float firsttouchtime = 0;
    float TimeDoingNothing = 0;
};

// A touch in grid coordinates.
Vec2 WorkOutPos(const CustomTouch& touch);
// A touch among the map's icons.
Vec2 EndWorkOutPos(const CustomTouch& touch);
// The square of an 11- or 13-square window that is drawn there, or else the nearest.
int SquareAt(Vec2 gridPosition);

void OnGridTouchBegan(const CustomTouch& touch);
void OnGridTouchMoved(const CustomTouch& touch);
void OnGridTouchEnded(const CustomTouch& touch);

}  // namespace Grid
