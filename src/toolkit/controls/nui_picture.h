// Pictures: one atlas frame as one tinted quad.
#pragma once

#include <optional>
#include <span>

#include "toolkit/controls/frame.h"
#include "toolkit/controls/nui_base_control.h"

// Starts at its frame's size; SetSize stretches the frame.
class NuiPicture : public NuiBaseControl {
public:
    // Without a frame it shows the layer's whole texture, and has no size until it is given one. The shifts
    // crop the frame, as fractions from its low and its high edges.
    static NuiPicture* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                              std::optional<std::string_view> frameName, float depth, Vec2 minShift = {},
                              Vec2 maxShift = {});

protected:
    void Init(std::optional<std::string_view> frameName, float depth, Vec2 minShift = {}, Vec2 maxShift = {});
    std::string_view typeName() const override { return "NuiPicture"; }
    void Sync() override { SyncSprites(); }
    void SyncSprites();

private:
    bool m_FrameMissing = false;
};

// Shows one of several frames, always at that frame's size.
class NuiMultiPicture : public NuiPicture {
public:
    static NuiMultiPicture* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                   std::span<const std::string_view> frameNames, float depth);

    int frameCount() const { return static_cast<int>(m_Frames.size()); }
    int textureIndex() const { return m_TextureIndex; }
    // Showing an index that has no frame is a logged error, and draws nothing.
    void SetTextureIndex(int index) { Change(m_TextureIndex, index); }

protected:
    std::string_view typeName() const override { return "NuiMultiPicture"; }
    void Sync() override;

private:
    int m_TextureIndex = 0;
    std::vector<Nui::Frame> m_Frames;
};
