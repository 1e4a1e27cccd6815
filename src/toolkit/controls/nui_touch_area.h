// An invisible, axis-aligned rectangle that reports the whole life of a touch. Hiding, disabling, locking or
// pausing drops the touch without any event.
#pragma once

#include "toolkit/controls/nui_base_control.h"

class NuiTouchArea : public NuiBaseControl {
public:
    using TouchEvent = engine::Event<NuiTouchArea&, const CustomTouch&>;

    static NuiTouchArea* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                Vec2 size);

    TouchEvent onTouchBegan;
    TouchEvent onTouchEnded;
    // The finger slid out.
    TouchEvent onTouchAborted;
    // One of these two in every frame in which the finger stays inside.
    TouchEvent onTouchMoved;
    TouchEvent onTouchNotMoved;
    // The finger has gone and the area never saw it lift.
    engine::Event<> onTouchLost;

    bool isActive() const { return m_IsActive; }

    Nui::TouchOffset inactiveTouchOffset() const { return m_InactiveTouchOffset; }
    Nui::TouchOffset activeTouchOffset() const { return m_ActiveTouchOffset; }
    void SetInactiveTouchOffset(Nui::TouchOffset offset) { Change(m_InactiveTouchOffset, offset); }
    void SetActiveTouchOffset(Nui::TouchOffset offset) { Change(m_ActiveTouchOffset, offset); }

protected:
    std::string_view typeName() const override { return "NuiTouchArea"; }
    void Sync() override;
    void SyncTouchBoxes() override;
    void OnPause(bool paused) override;

private:
    void Init(Vec2 size);
    void Relay(TouchBox::TouchEvent& from, const TouchEvent& to, std::optional<bool> active);
    Rect SetupRect() const;

    bool m_IsActive = false;
    Nui::TouchOffset m_InactiveTouchOffset;
    Nui::TouchOffset m_ActiveTouchOffset;
};
