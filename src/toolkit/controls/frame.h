// What a control keeps of an atlas frame.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/geometry.h"

class NuiControlRenderer;

namespace Nui {

// Up, down and locked.
using ButtonFrameNames = std::array<std::string_view, 3>;

struct Frame {
    // A frame that the layer lacks is a logged error, and has no size.
    static Frame Find(const NuiControlRenderer& layer, std::string_view name);
    // As Find, at half the size on a double-resolution layer.
    static Frame FindScaled(const NuiControlRenderer& layer, std::string_view name);

    Quad uvs() const { return QuadBetween(m_MinUV, m_MaxUV); }

    Vec2 m_MinUV{0};
    Vec2 m_MaxUV{1};
    Vec2 m_Size{0};
};

}  // namespace Nui
