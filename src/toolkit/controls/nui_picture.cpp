/*
 * Draws atlas frames as single sprites. NuiPicture fixes its UVs and initial size in Init, and
 * each Sync refreshes only position, colour, depth and visibility. NuiMultiPicture starts without
 * a frame and, before the same refresh, puts in the UVs and size of the frame at its index.
 */
#include "toolkit/controls/nui_picture.h"

#include <glm/common.hpp>

#include "engine/log.h"
#include "toolkit/drawing/nui_control_renderer.h"
#include "toolkit/drawing/sprite_batch.h"

NuiPicture* NuiPicture::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                               std::optional<std::string_view> frameName, float depth, Vec2 minShift,
                               Vec2 maxShift) {
    auto* picture = NuiBaseControl::Create<NuiPicture>(id, layer, localPosition);
    picture->Init(frameName, depth, minShift, maxShift);
    return picture;
}

void NuiPicture::Init(std::optional<std::string_view> frameName, float depth, Vec2 minShift, Vec2 maxShift) {
    Nui::Frame frame = frameName ? Nui::Frame::FindScaled(*m_Renderer, *frameName) : Nui::Frame();
    // Tells a name that gave no usable frame from no name at all. Both have size 0, but only the
    // first keeps the sprite hidden; the second can be drawn once it is given a size.
    m_FrameMissing = frameName && frame.m_Size == Vec2(0);
    m_Size = frame.m_Size;
    m_Depth = depth;
    // The second step works from the low edge already moved, so the high shift is a share of what
    // the first crop left and the edges can't cross. UVs from 0 to 1 with shifts of 0.25 and 0.5
    // become 0.25 to 0.625. m_Size was taken before the crop, so the remaining part is stretched
    // over the full frame size.
    frame.m_MinUV += glm::clamp(minShift, 0.f, 1.f) * (frame.m_MaxUV - frame.m_MinUV);
    frame.m_MaxUV += glm::clamp(maxShift, 0.f, 1.f) * (frame.m_MinUV - frame.m_MaxUV);
    m_Sprites = {m_Renderer->spriteBatch().CreateSprite({}, frame.uvs(), m_Colour, depth)};
    SyncRequired();
}

void NuiPicture::SyncSprites() {
    SPRITE& sprite = *m_Sprites.front();
    if (!hidden()) {
        sprite.SetPositions(CalculatePositions());
        sprite.SetColour(m_Colour);
        sprite.SetDepth(m_Depth);
    }
    sprite.SetHidden(hidden() || m_FrameMissing);
    m_Renderer->spriteBatch().RefreshRequired();
}

NuiMultiPicture* NuiMultiPicture::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                         std::span<const std::string_view> frameNames, float depth) {
    auto* picture = NuiBaseControl::Create<NuiMultiPicture>(id, layer, localPosition);
    // Passing no name leaves m_FrameMissing false, so the sprite's visibility depends on hidden()
    // alone.
    picture->Init(std::nullopt, depth);
    picture->m_Frames.reserve(frameNames.size());
    for (const std::string_view name : frameNames)
        picture->m_Frames.push_back(Nui::Frame::FindScaled(*layer, name));
    return picture;
}

// The size must be set before SyncSprites computes the quad. With three frames, index 3 is logged
// and gives an empty frame. While hidden, nothing is checked or changed.
void NuiMultiPicture::Sync() {
    if (!hidden()) {
        const bool exists = m_TextureIndex >= 0 && m_TextureIndex < frameCount();
        if (!exists) engine::LogError("The picture '{}' has no frame {}", id(), m_TextureIndex);
        const Nui::Frame frame = exists ? m_Frames[m_TextureIndex] : Nui::Frame();
        m_Sprites.front()->SetUVs(frame.uvs());
        m_Size = frame.m_Size;
    }
    SyncSprites();
}
