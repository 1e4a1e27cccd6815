// Picture buttons: one sprite that shows an up, down or locked frame, and is touched within that sprite's
// bounds. The size always follows the frame shown. Colours, margins and most events are in pressable.h.
#pragma once

#include <span>

#include "toolkit/controls/frame.h"
#include "toolkit/controls/pressable.h"

class NuiButton : public Nui::Pressable<NuiButton, NuiBaseControl> {
public:
    static NuiButton* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             const Nui::ButtonFrameNames& frameNames, float depth);
    static NuiButton* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             std::string_view frame, float depth);
    // Locked, it shows the up frame.
    static NuiButton* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             std::string_view up, std::string_view down, float depth);
    static NuiButton* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             std::string_view up, std::string_view down, std::string_view locked,
                             float depth);

    // Every frame in which the finger rests or moves inside.
    TouchEvent onTouchActive;

protected:
    using Frames = std::array<Nui::Frame, 3>;

    void Init(const Frames& frames, float depth);
    std::string_view typeName() const override { return "NuiButton"; }
    void CreateTouchBoxes() override;
    void Sync() override;
    void SyncTouchBoxes() override;
    virtual void SyncSprites() { Show(m_Frames); }
    void Show(const Frames& frames);

private:
    Frames m_Frames;
};

// A button with several rows of frames, one of which is in use.
class NuiMultiButton : public NuiButton {
public:
    static NuiMultiButton* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                  std::span<const Nui::ButtonFrameNames> rows, float depth);

    int index() const { return m_Index; }
    void SetIndex(int row) { Change(m_Index, row); }

protected:
    std::string_view typeName() const override { return "NuiMultiButton"; }
    void SyncSprites() override;

private:
    int m_Index = 0;
    std::vector<Frames> m_Rows;
};
