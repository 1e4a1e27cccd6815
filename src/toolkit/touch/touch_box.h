// A hit rectangle that follows one finger at a time. It lives in touch space: the reference camera's units,
// from the centre of the screen.
//
// There is no tap threshold, and no arbitration: where boxes overlap, all of them take the finger.
#pragma once

#include <optional>
#include <span>

#include "engine/event.h"
#include "toolkit/touch/custom_input.h"

class TouchBox {
public:
    // Handlers run while the box still holds the finger.
    using TouchEvent = engine::Event<TouchBox&, const CustomTouch&>;

    TouchBox() = default;
    explicit TouchBox(Rect rect) : m_Rect(rect) {}

    // The reference camera's view. Until it is set, every touch lands on the origin.
    static Vec2 orthoSize() { return m_OrthoSize; }
    static Vec2 halfOrthoSize() { return m_HalfOrthoSize; }
    static void SetOrthoSize(Vec2 size);

    Rect rect() const { return m_Rect; }
    void SetRect(Rect rect) { m_Rect = rect; }
    std::optional<int> touchFingerId() const { return m_TouchFingerId; }
    bool disabled() const { return m_Disabled; }
    // A change forgets the finger.
    void SetDisabled(bool disabled);

    // Reacts to `touches`. The followed finger counts as lost when `snapshot` lacks it.
    void Update(std::span<const CustomTouch> touches, std::span<const CustomTouch> snapshot);
    void Update(std::span<const CustomTouch> touches) { Update(touches, touches); }
    void Update(const CustomTouch& touch) { Update(std::span(&touch, 1)); }

    TouchEvent onTouchBegan;
    TouchEvent onTouchEnded;
    TouchEvent onTouchStationaryInside;
    TouchEvent onTouchMovedInside;
    TouchEvent onTouchMovedInsideToOutside;
    TouchEvent onTouchCanceled;
    // The finger has gone and the box never saw it lift.
    engine::Event<> onTouchLost;

private:
    bool Inside(const CustomTouch& touch) const { return m_Rect.Contains(touch.position * m_HalfOrthoSize); }
    bool FingerHasGone(std::span<const CustomTouch> snapshot) const;
    void Follow(const CustomTouch& touch);
    void TriggerEvent(const TouchEvent& event, CustomTouch touch) { event.Raise(*this, touch); }

    static inline Vec2 m_HalfOrthoSize{0};
    static inline Vec2 m_OrthoSize{0};

    Rect m_Rect;
    std::optional<int> m_TouchFingerId;
    bool m_Disabled = false;
};
