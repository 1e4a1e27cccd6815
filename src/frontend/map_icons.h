// The section map's icons: one standalone sprite for each section, and the highlight. They are made and
// switched on and off here; the grid's map mode places them and chooses their pictures.
#pragma once

#include <array>

#include "data/store/sizes.h"
#include "toolkit/build.h"

namespace FrontEnd {

inline constexpr int kMapIconPictures = 17;

struct MapIconState {
    NuiContainer* puzzleBackgroundContainer = nullptr;
    // Row by row, as many as the giant crossword's map has.
    std::array<VkSprite*, TextDataCreator::RARURIZSNUMPERPACK> puzzleMapIconSprites{};
    VkSprite* highlightflashingpuzzlesprite = nullptr;
    // Where each picture of the table in map_icons.cpp lies in the grid's atlas.
    std::array<Vec2, kMapIconPictures> puzzleMapIconSpritesminUV{};
    std::array<Vec2, kMapIconPictures> puzzleMapIconSpritesmaxUV{};
    std::array<Vec2, kMapIconPictures> puzzleMapIconSpritesSize{};
};

void CreatePuzzleMap();
// Showing switches on as many icons as the active pack's map has. Hiding also hides the layers of the
// letter puzzles and the climber.
void SetpuzzleMapContainerHiddenRecursive(bool hidden);

}  // namespace FrontEnd
