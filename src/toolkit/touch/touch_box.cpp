#include "toolkit/touch/touch_box.h"

#include <algorithm>

#include "engine/log.h"

using engine::TouchPhase;

void TouchBox::SetOrthoSize(Vec2 size) {
    m_OrthoSize = size;
    m_HalfOrthoSize = size * 0.5f;
}

void TouchBox::SetDisabled(bool disabled) {
    if (m_Disabled == disabled) return;
    m_Disabled = disabled;
    m_TouchFingerId.reset();
}

void TouchBox::Update(std::span<const CustomTouch> touches, std::span<const CustomTouch> snapshot) {
    if (m_Disabled) return;
    // Ahead of the walk, so that a new finger is taken in the very frame in which the old one is missed.
    if (m_TouchFingerId && FingerHasGone(snapshot)) {
        engine::LogInfo("missedEnd");
        m_TouchFingerId.reset();
        onTouchLost.Raise();
    }
    for (const CustomTouch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            if (!m_TouchFingerId && Inside(touch)) {
                m_TouchFingerId = touch.fingerId;
                TriggerEvent(onTouchBegan, touch);
            }
            return;
        }
        if (touch.fingerId == m_TouchFingerId) Follow(touch);
    }
}

// A press elsewhere under the same id is a new finger too.
bool TouchBox::FingerHasGone(std::span<const CustomTouch> snapshot) const {
    const auto finger = std::ranges::find(snapshot, *m_TouchFingerId, &CustomTouch::fingerId);
    return finger == snapshot.end() || (finger->phase == TouchPhase::Began && !Inside(*finger));
}

void TouchBox::Follow(const CustomTouch& touch) {
    const auto letGo = [&](const TouchEvent& event) {
        // A handler that throws must not leave the box holding a finger that has gone.
        engine::Guarded([&] { TriggerEvent(event, touch); });
        m_TouchFingerId.reset();
    };
    switch (touch.phase) {
        case TouchPhase::Began: break;
        case TouchPhase::Moved:
            if (Inside(touch)) {
                TriggerEvent(onTouchMovedInside, touch);
            } else {
                letGo(onTouchMovedInsideToOutside);
            }
            break;
        case TouchPhase::Stationary:
            if (Inside(touch)) TriggerEvent(onTouchStationaryInside, touch);
            break;
        case TouchPhase::Ended: letGo(onTouchEnded); break;
        case TouchPhase::Canceled: letGo(onTouchCanceled); break;
    }
}
