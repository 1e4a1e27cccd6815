/*
 * Turns the dragging of a thumb into a value and the value back into the thumb's place. The thumb
 * is a NuiButton inside a NuiTouchArea inside the slider: a press on the button begins a drag,
 * while the area reports its moves and its end. Drag doesn't move the thumb itself; it changes
 * m_Value and asks for a Sync, which places the thumb just as it does after SetCurrentValue.
 * m_IsActive links the two sides, letting Drag through and holding SetCurrentValue off.
 */
#include "toolkit/controls/nui_slider.h"

#include <algorithm>

#include "toolkit/touch/nui_helper.h"

NuiSlider* NuiSlider::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             Nui::Orientation orientation, float length,
                             const Nui::ButtonFrameNames& frameNames, float depth) {
    auto* slider = NuiBaseControl::Create<NuiSlider>(id, layer, localPosition);
    slider->Init(orientation, length, frameNames, depth);
    return slider;
}

NuiSlider* NuiSlider::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view frame,
                             float depth) {
    return Create(id, layer, localPosition, orientation, length, frame, frame, frame, depth);
}

NuiSlider* NuiSlider::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view up,
                             std::string_view down, float depth) {
    return Create(id, layer, localPosition, orientation, length, up, down, up, depth);
}

NuiSlider* NuiSlider::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view up,
                             std::string_view down, std::string_view locked, float depth) {
    return Create(id, layer, localPosition, orientation, length, Nui::ButtonFrameNames{up, down, locked},
                  depth);
}

void NuiSlider::Init(Nui::Orientation orientation, float length, const Nui::ButtonFrameNames& frameNames,
                     float depth) {
    m_Orientation = orientation;
    m_Depth = depth;
    // The button is made first because its size gives the track's thickness and shortens the
    // travel. Along, used below, relies on m_Orientation being set already.
    m_Button = NuiButton::Create("button", m_Renderer, {0, 0}, frameNames, depth);
    const Vec2 thumbSize = m_Button->size();
    m_Size =
        orientation == Nui::Orientation::Horizontal ? Vec2(length, thumbSize.y) : Vec2(thumbSize.x, length);
    m_TouchArea = NuiTouchArea::Create("touch area", m_Renderer, {0, 0}, m_Size);
    m_TouchArea->SetParent(this);
    m_Button->SetParent(m_TouchArea);
    // Half the thumb is taken off so that its edge, not its centre, stops at the track's end. A
    // length of 200 and a thumb of 40 give 100 - 20 = 80, a travel from -80 to 80.
    m_Max = length / 2 - Along(thumbSize) / 2;
    m_Min = -m_Max;

    const auto endDrag = [this](auto&&...) { m_IsActive = false; };
    m_TouchArea->onTouchEnded.Subscribe(endDrag);
    m_TouchArea->onTouchAborted.Subscribe(endDrag);
    m_TouchArea->onTouchLost.Subscribe(endDrag);
    // Moves are taken from the track and not the thumb, so the finger may leave the thumb without
    // losing the drag.
    m_TouchArea->onTouchMoved.Subscribe([this](NuiTouchArea&, const CustomTouch& touch) { Drag(touch); });
    m_Button->onTouchBegan.Subscribe([this](NuiButton&, const CustomTouch& touch) { BeginDrag(touch); });
    SyncRequired();
}

// Drag adds the whole distance from these starting points on each move. The thumb therefore keeps
// its offset from the finger, and no rounding errors build up.
void NuiSlider::BeginDrag(const CustomTouch& touch) {
    m_LocalPos = m_Button->localPosition();
    m_TouchPos = NuiHelper::ConvertTouchPosToOrthoPos(touch.position, *m_Renderer);
    m_IsActive = true;
}

void NuiSlider::Drag(const CustomTouch& touch) {
    // The track also reports moves of touches that didn't begin on the thumb; these must not
    // change the value.
    if (!m_IsActive) return;
    const Vec2 moved = NuiHelper::ConvertTouchPosToOrthoPos(touch.position, *m_Renderer) - m_TouchPos;
    const float travel = m_Max - m_Min;
    // With a travel from -80 to 80, a thumb that started at 0 and moved by 40 gives (40 + 80) /
    // 160 = 0.75; a move of 200 is clamped to 1. A thumb as long as the track has no travel, which
    // would mean dividing by zero, so its value is 0.
    const float value = travel == 0 ? 0 : std::clamp((Along(m_LocalPos + moved) - m_Min) / travel, 0.f, 1.f);
    if (value != m_Value) {
        // Stored before the event is raised, so that handlers read the new value.
        m_Value = value;
        onValueChanged.Raise(*this);
    }
    SyncRequired();
}

void NuiSlider::SetCurrentValue(float value) {
    // The equality check also ends the recursion when a handler of onValueChanged sets the same
    // value again.
    if (m_IsActive || value == m_Value) return;
    m_Value = value;
    onValueChanged.Raise(*this);
    SyncRequired();
}

// Like the two setters below, passes the state on to both children, since the thumb and the track
// each handle touches by themselves.
void NuiSlider::SetHidden(bool hidden) {
    NuiBaseControl::SetHidden(hidden);
    m_Button->SetHidden(hidden);
    m_TouchArea->SetHidden(hidden);
}

void NuiSlider::SetDisabled(bool disabled) {
    NuiBaseControl::SetDisabled(disabled);
    m_Button->SetDisabled(disabled);
    m_TouchArea->SetDisabled(disabled);
}

void NuiSlider::SetLocked(bool locked) {
    NuiBaseControl::SetLocked(locked);
    m_Button->SetLocked(locked);
    m_TouchArea->SetLocked(locked);
}

void NuiSlider::Sync() {
    // Ends the drag without waiting for an event from the track, so later moves are ignored and
    // SetCurrentValue works again.
    if (blocked()) m_IsActive = false;
    // The inverse of the formula in Drag: 0.75 on a travel from -80 to 80 gives -80 + 160 * 0.75 =
    // 40.
    const float place = m_Min + (m_Max - m_Min) * std::clamp(m_Value, 0.f, 1.f);
    m_Button->SetLocalPosition(m_Orientation == Nui::Orientation::Horizontal ? Vec2(place, 0)
                                                                             : Vec2(0, place));
    m_Button->SetUpTouchOffset(m_TouchOffset);
    m_Button->SetDownTouchOffset(m_TouchOffset);
    m_TouchArea->SetInactiveTouchOffset(m_TouchOffset);
    m_TouchArea->SetActiveTouchOffset(m_TouchOffset);
}
