// The toolkit's shapes. Units are those of the layer's camera, with y up. A quad lists its corners
// bottom-left, top-left, top-right, bottom-right.
#pragma once

#include <array>
#include <string>

#include "engine/math.h"

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace Nui {

using Quad = std::array<Vec2, 4>;

enum class HorizontalAnchor { Centre, Left, Right };
enum class VerticalAnchor { Centre, Bottom, Top };
enum class Alignment { FlushLeft, Centered, FlushRight, Justified };
enum class Orientation { Horizontal, Vertical };

// How much of a control lies before its position: to the left of it, or below it.
constexpr float ShareBefore(HorizontalAnchor anchor) {
    return anchor == HorizontalAnchor::Left ? 0 : anchor == HorizontalAnchor::Right ? 1 : 0.5f;
}

constexpr float ShareBefore(VerticalAnchor anchor) {
    return anchor == VerticalAnchor::Bottom ? 0 : anchor == VerticalAnchor::Top ? 1 : 0.5f;
}

// Margins around a touch rectangle: positive values grow it, negative ones shrink it.
struct TouchOffset {
    constexpr TouchOffset() = default;
    constexpr TouchOffset(float all) : TouchOffset(all, all, all, all) {}
    constexpr TouchOffset(float top, float left, float bottom, float right)
        : m_Top(top), m_Left(left), m_Bottom(bottom), m_Right(right) {}

    Rect Grow(Rect rect) const {
        return {rect.x - m_Left, rect.y - m_Bottom, rect.width + m_Left + m_Right,
                rect.height + m_Bottom + m_Top};
    }
    bool operator==(const TouchOffset&) const = default;

    float m_Top = 0;
    float m_Left = 0;
    float m_Bottom = 0;
    float m_Right = 0;
};

inline Quad QuadBetween(Vec2 min, Vec2 max) {
    return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
}
inline Quad QuadOf(Rect rect) {
    return QuadBetween({rect.x, rect.y}, {rect.xMax(), rect.yMax()});
}
inline Rect RectBetween(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}
inline Rect RectAround(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

inline float SquaredDistance(Vec2 a, Vec2 b) {
    const Vec2 gap = a - b;
    return gap.x * gap.x + gap.y * gap.y;
}

// Whether a control's setter takes two values for the same.
inline constexpr float kSameBelowSquared = 1e-10f;
inline bool Same(Vec2 a, Vec2 b) {
    return SquaredDistance(a, b) < kSameBelowSquared;
}
inline bool Same(Color a, Color b) {
    return SquaredDistance({a.r, a.g}, {b.r, b.g}) + SquaredDistance({a.b, a.a}, {b.b, b.a}) <
           kSameBelowSquared;
}
template <typename T>
bool Same(const T& a, const T& b) {
    return a == b;
}

// Text forms, for diagnostics.
std::string ToString(Vec2 point, int decimals = 2);
std::string ToString(Rect rect);
std::string ToString(Color colour);

}  // namespace Nui
