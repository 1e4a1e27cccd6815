/*
 * Formats points, rectangles and colours as text with fixed decimals.
 */
#include "toolkit/geometry.h"

#include <fmt/core.h>

namespace Nui {

std::string ToString(Vec2 point, int decimals) {
    // Argument 2 is the precision of both numbers: (1.5, 2) with 2 decimals gives "(1.50, 2.00)".
    return fmt::format("({0:.{2}f}, {1:.{2}f})", point.x, point.y, decimals);
}

std::string ToString(Rect rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width,
                       rect.height);
}

std::string ToString(Color colour) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", colour.r, colour.g, colour.b, colour.a);
}

}  // namespace Nui
