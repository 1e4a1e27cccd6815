/*
 * Holds a sprite's values and notes which of them changed since its batch last refreshed. Each
 * setter compares first, then stores and marks; the first mark puts the sprite on the batch's
 * dirty list, which the batch works through and clears. The helpers order sprites and measure the
 * bounds of one or several.
 */
#include "toolkit/drawing/sprite.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <limits>

#include "engine/text.h"
#include "toolkit/drawing/sprite_batch.h"

namespace {

constexpr float kCornerTolerance = 1e-5f;

// Compares squared distances with the squared tolerance, which spares a root. An ignored move is
// not stored, so small steps add up: at 0.000004 a step, the third is 0.000012 from the stored
// corner and counts as a change.
bool SameCorners(const Nui::Quad& a, const Nui::Quad& b) {
    return std::ranges::equal(a, b, [](Vec2 p, Vec2 q) {
        return Nui::SquaredDistance(p, q) < kCornerTolerance * kCornerTolerance;
    });
}

// NaN differs from itself, so without the second test setting NaN again would mark the sprite each
// time.
bool SameNumber(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameColour(Color a, Color b) {
    return SameNumber(a.r, b.r) && SameNumber(a.g, b.g) && SameNumber(a.b, b.b) && SameNumber(a.a, b.a);
}

std::string CornersText(const Nui::Quad& corners) {
    std::string text;
    for (const Vec2& corner : corners) text += Nui::ToString(corner);
    return text;
}

}  // namespace

SPRITE::SPRITE(int priority, const Nui::Quad& positions, const Nui::Quad& uvs, Color colour, float depth,
               bool hidden)
    : m_Hidden(hidden),
      m_Id(m_NextSpriteId++),
      m_Priority(priority),
      m_Positions(positions),
      m_UVs(uvs),
      m_Colour(colour),
      m_Depth(depth) {}

void SPRITE::SetPositions(const Nui::Quad& positions) {
    if (SameCorners(m_Positions, positions)) return;
    m_Positions = positions;
    MarkDirty(Positions);
}

void SPRITE::SetUVs(const Nui::Quad& uvs) {
    if (SameCorners(m_UVs, uvs)) return;
    m_UVs = uvs;
    MarkDirty(UVs);
}

void SPRITE::SetColour(Color colour) {
    if (SameColour(m_Colour, colour)) return;
    m_Colour = colour;
    MarkDirty(Colour);
}

void SPRITE::SetDepth(float depth) {
    if (SameNumber(m_Depth, depth)) return;
    m_Depth = depth;
    MarkDirty(Depth);
}

void SPRITE::SetHidden(bool hidden) {
    if (m_Hidden == hidden) return;
    m_Hidden = hidden;
    MarkDirty(Hidden);
}

// Only the first flag lists the sprite, so it is listed once; the test must come before the flag
// is set. Flags and list have to be cleared together. Marking does not wake the batch.
void SPRITE::MarkDirty(DirtyFlags flag) {
    if (m_DirtyFlags == None && m_Batch) m_Batch->m_DirtySprites.push_back(this);
    m_DirtyFlags |= flag;
}

std::string SPRITE::ToString() const {
    return fmt::format(
        "[Sprite] m_Id={0}, m_Priority={1}, m_Positions={2}, m_UVs={3}, m_Colour={4}, m_Depth={5}, "
        "m_Hidden={6}",
        m_Id, m_Priority, CornersText(m_Positions), CornersText(m_UVs), Nui::ToString(m_Colour), m_Depth,
        engine::BoolText(m_Hidden));
}

// Priority 1 with id 9 comes before priority 2 with id 3. A sprite compared with itself gives 1,
// so testing for less than 0 remains a valid sort order.
int SpriteComparer::Compare(const SPRITE& a, const SPRITE& b) {
    return std::pair(a.priority(), a.id()) < std::pair(b.priority(), b.id()) ? -1 : 1;
}

namespace SpriteExtensions {

Vec2 GetMin(const SPRITE& sprite) {
    const auto& [a, b, c, d] = sprite.positions();
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})};
}

Vec2 GetMax(const SPRITE& sprite) {
    const auto& [a, b, c, d] = sprite.positions();
    return {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
}

Rect GetRect(const SPRITE& sprite) {
    return Nui::RectBetween(GetMin(sprite), GetMax(sprite));
}

std::optional<Rect> GetShownRect(std::span<SPRITE* const> sprites) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Starting inside out lets the first shown sprite set both ends. Sprites spanning x 0 to 2 and
    // 5 to 6 give 0 to 6.
    Vec2 min(kFar);
    Vec2 max(-kFar);
    for (const SPRITE* sprite : sprites) {
        if (!sprite || sprite->hidden()) continue;
        min = glm::min(min, GetMin(*sprite));
        max = glm::max(max, GetMax(*sprite));
    }
    // With nothing shown, min is still above max.
    return min.x <= max.x ? std::optional(Nui::RectBetween(min, max)) : std::nullopt;
}

}  // namespace SpriteExtensions
