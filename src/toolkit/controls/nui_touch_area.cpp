/*
 * Turns the events of one touch box into the area's own and remembers whether a touch is active,
 * which picks the touch margin. Init wires the box once; after that each sync places it anew.
 */
#include "toolkit/controls/nui_touch_area.h"

NuiTouchArea* NuiTouchArea::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                   Vec2 size) {
    auto* area = NuiBaseControl::Create<NuiTouchArea>(id, layer, localPosition);
    area->Init(size);
    return area;
}

void NuiTouchArea::Init(Vec2 size) {
    m_Size = size;
    TouchBox& box = AddTouchBox();
    Relay(box.onTouchBegan, onTouchBegan, true);
    Relay(box.onTouchEnded, onTouchEnded, false);
    Relay(box.onTouchMovedInsideToOutside, onTouchAborted, false);
    // An empty optional leaves the active state as it was.
    Relay(box.onTouchMovedInside, onTouchMoved, std::nullopt);
    Relay(box.onTouchStationaryInside, onTouchNotMoved, std::nullopt);
    box.onTouchLost.Subscribe([this] {
        Change(m_IsActive, false);
        onTouchLost.Raise();
    });
    SyncRequired();
}

// The handler keeps a reference to `to`, so it must live as long as the area. The state changes
// before the event is raised, so listeners read the new one.
void NuiTouchArea::Relay(TouchBox::TouchEvent& from, const TouchEvent& to, std::optional<bool> active) {
    from.Subscribe([this, &to, active](TouchBox&, const CustomTouch& touch) {
        m_IsActive = active.value_or(m_IsActive);
        SyncRequired();
        to.Raise(*this, touch);
    });
}

void NuiTouchArea::OnPause(bool paused) {
    if (paused) Change(m_IsActive, false);
}

void NuiTouchArea::Sync() {
    // Comes before the placing, which then uses the inactive margin.
    if (blocked()) m_IsActive = false;
    SyncTouchBoxes();
}

void NuiTouchArea::SyncTouchBoxes() {
    PlaceTouchBox(SetupRect(), m_IsActive ? m_ActiveTouchOffset : m_InactiveTouchOffset);
}

Rect NuiTouchArea::SetupRect() const {
    const Rect around = AnchoredRect();
    const Vec2 at = position();
    return {at.x + around.x, at.y + around.y, around.width, around.height};
}
