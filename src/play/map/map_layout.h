// The section map's zoom and pan, and the places and colours of its icons.
#pragma once

#include "toolkit/geometry.h"

namespace Grid {

// How long the map stays zoomed in once it is left alone.
inline constexpr float kZoomHoldSeconds = 5;

struct MapZoom {
    // 0 shows the whole map and 1 is zoomed in.
    float mapzoomMode = 0;
    float mapzoomModeAim = 0;
    float mapzoomModeTimer = 0;
    float mapzoomModeXoffset = 0;
    float mapzoomModeYoffset = 0;
    float mapzoomModeXoffsetAim = 0;
    float mapzoomModeYoffsetAim = 0;
    // A zoom-in has finished.
    bool toolTokenFlag = false;
    bool forceupdateofmapspritecolours = false;
    // The prize icon's frame.
    float ppframe = 0;
};

// The per-frame layout of the whole screen: the squares, or the map, or the climber.
void ScrollAroundGrid();
void AnimatePrizePuzzleSquare();

void EaseMapZoom();
// Aims the pan at the current section.
void calcidealmapzoomModeXandYoffset();
// Drags the pan's aim, as far as the map's edges allow.
void PanMap(Vec2 by);

// The section whose icon is nearest to that point of the grid's camera; kNoSection beside a tower.
int SectionAt(Vec2 point);

}  // namespace Grid
