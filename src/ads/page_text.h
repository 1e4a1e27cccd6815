// How the advertising modules' developer pages print their values.
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/math.h"

inline std::string PageText(engine::Vec2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

inline std::string PageText(const engine::Rect& rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width,
                       rect.height);
}
