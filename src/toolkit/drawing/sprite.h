// One textured, tinted quad of a sprite batch. Setters ignore unchanged values; real changes reach the screen
// at the batch's next refresh.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "toolkit/geometry.h"

class SpriteBatch;

class SPRITE {
public:
    enum DirtyFlags : std::uint8_t {
        None = 0,
        Positions = 1,
        UVs = 2,
        Colour = 4,
        Depth = 8,
        Hidden = 16,
        All = 255
    };

    static constexpr int DefaultPriority = 0;
    static constexpr Color DefaultColour = engine::kWhite;
    static constexpr float DefaultDepth = 0;

    SPRITE(int priority, const Nui::Quad& positions, const Nui::Quad& uvs, Color colour, float depth,
           bool hidden);

    int id() const { return m_Id; }
    int priority() const { return m_Priority; }
    const Nui::Quad& positions() const { return m_Positions; }
    const Nui::Quad& uvs() const { return m_UVs; }
    Color colour() const { return m_Colour; }
    float depth() const { return m_Depth; }
    bool hidden() const { return m_Hidden; }

    void SetPositions(const Nui::Quad& positions);
    void SetUVs(const Nui::Quad& uvs);
    void SetColour(Color colour);
    void SetDepth(float depth);
    void SetHidden(bool hidden);

    bool IsDirtyFlagSet(int flags) const { return (m_DirtyFlags & flags) == flags; }
    bool dirtyPositions() const { return IsDirtyFlagSet(Positions); }
    bool dirtyUVs() const { return IsDirtyFlagSet(UVs); }
    bool dirtyColour() const { return IsDirtyFlagSet(Colour); }
    bool dirtyDepth() const { return IsDirtyFlagSet(Depth); }
    bool dirtyHidden() const { return IsDirtyFlagSet(Hidden); }
    void ClearDirtyFlags() { m_DirtyFlags = None; }

    std::string ToString() const;

private:
    friend class SpriteBatch;
    static constexpr int kNotInMesh = -1;

    void MarkDirty(DirtyFlags flag);

    static inline int m_NextSpriteId = 1;

    SpriteBatch* m_Batch = nullptr;
    int m_FirstVertex = kNotInMesh;
    bool m_Hidden = false;
    std::uint8_t m_DirtyFlags = None;
    int m_Id = 0;
    int m_Priority = DefaultPriority;
    Nui::Quad m_Positions;
    Nui::Quad m_UVs;
    Color m_Colour = DefaultColour;
    float m_Depth = DefaultDepth;
};

// The order of a sorting batch: lower priority first, then the older sprite. Never answers 0.
struct SpriteComparer {
    static int Compare(const SPRITE& a, const SPRITE& b);
};

// The axis-aligned bounds of a sprite's corners.
namespace SpriteExtensions {

Vec2 GetMin(const SPRITE& sprite);
Vec2 GetMax(const SPRITE& sprite);
Rect GetRect(const SPRITE& sprite);
// Around all the shown sprites; none when there are none. Empty places are skipped.
std::optional<Rect> GetShownRect(std::span<SPRITE* const> sprites);

}  // namespace SpriteExtensions
