// What picture buttons and text buttons share: up, down and locked states, with their colours, touch margins
// and events. `Self` is the button's own class and `Base` the control that draws it.
//
// Hiding, disabling, locking, pausing or losing the finger drops a press without any event.
#pragma once

#include "toolkit/controls/nui_base_control.h"

namespace Nui {

template <typename Self, typename Base>
class Pressable : public Base {
public:
    using TouchEvent = engine::Event<Self&, const CustomTouch&>;

    TouchEvent onTouchBegan;
    // The tap: the finger lifted without having slid out.
    TouchEvent onTouchEnded;
    // The finger slid out.
    TouchEvent onTouchAborted;

    bool isDown() const { return m_IsDown; }

    Color upColour() const { return m_UpColour; }
    Color downColour() const { return m_DownColour; }
    Color lockedColour() const { return m_LockedColour; }
    void SetUpColour(Color colour) { this->Change(m_UpColour, colour); }
    void SetDownColour(Color colour) { this->Change(m_DownColour, colour); }
    void SetLockedColour(Color colour) { this->Change(m_LockedColour, colour); }

    TouchOffset upTouchOffset() const { return m_UpTouchOffset; }
    TouchOffset downTouchOffset() const { return m_DownTouchOffset; }
    void SetUpTouchOffset(TouchOffset offset) { this->Change(m_UpTouchOffset, offset); }
    void SetDownTouchOffset(TouchOffset offset) { this->Change(m_DownTouchOffset, offset); }

protected:
    virtual void CreateTouchBoxes() {
        TouchBox& box = this->AddTouchBox();
        box.onTouchBegan.Subscribe(
            [this](TouchBox&, const CustomTouch& touch) { Turn(true, onTouchBegan, touch); });
        box.onTouchEnded.Subscribe(
            [this](TouchBox&, const CustomTouch& touch) { Turn(false, onTouchEnded, touch); });
        box.onTouchMovedInsideToOutside.Subscribe(
            [this](TouchBox&, const CustomTouch& touch) { Turn(false, onTouchAborted, touch); });
        box.onTouchLost.Subscribe([this] { Release(); });
    }

    void OnPause(bool paused) override {
        if (paused) Release();
    }

    void Release() { this->Change(m_IsDown, false); }
    Color stateColour() const {
        return this->locked() ? m_LockedColour : m_IsDown ? m_DownColour : m_UpColour;
    }
    const TouchOffset& stateTouchOffset() const { return m_IsDown ? m_DownTouchOffset : m_UpTouchOffset; }

private:
    void Turn(bool down, const TouchEvent& event, const CustomTouch& touch) {
        this->Change(m_IsDown, down);
        event.Raise(static_cast<Self&>(*this), touch);
    }

    bool m_IsDown = false;
    Color m_UpColour = engine::kWhite;
    Color m_DownColour = engine::kWhite;
    Color m_LockedColour = engine::kWhite;
    TouchOffset m_UpTouchOffset;
    TouchOffset m_DownTouchOffset;
};

}  // namespace Nui
