// What the layouts of all the kinds share: the blend between puzzle and map, and the placing of one square.
#pragma once

#include "play/squares/squares.h"

namespace Grid {

// On the way to the map, the squares shrink towards their section's icon.
struct Blend {
    // 1 in the puzzle view and nearly 0 on the map: now, and before the last change of view.
    float size = 1;
    float oldSize = 1;
    // The view itself, 0 in the puzzle and 1 on the map, likewise.
    float mode = 0;
    float oldMode = 0;
    // The way travelled towards the icon, likewise.
    Vec2 toIcon{0};
    Vec2 oldToIcon{0};
    // The top-left square's place and the 13-square pitch, both at full size.
    Vec2 origin{0};
    Vec2 step{0};

    // Where the container and the first square go for a window that is tied to the map.
    Vec2 MapContainer() const;
    Vec2 MapFirstSquare() const;
};
Blend CurrentBlend();

// False once the puzzle view has settled and been laid out.
bool IsLayoutDue();

struct SquareScales {
    float letter = 1;
    float back = 1;
    // A factor on the back's.
    float outline = 1;
};

// Places the letter, back and outline, and asks for the letter's faded colour.
void PlaceSquare(gridTile& square, Vec2 at, const SquareScales& scales, const Blend& blend,
                 float letterLift = 0);
// What keeps a comma, full stop or apostrophe off the middle of its square.
float PunctuationLift(char16_t letter);

}  // namespace Grid
