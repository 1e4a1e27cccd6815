// A value from 0 to 1, set by dragging a thumb along an invisible track. A drag starts only on the thumb and
// lasts while the finger stays on the track.
#pragma once

#include "toolkit/controls/nui_button.h"
#include "toolkit/controls/nui_touch_area.h"

class NuiSlider : public NuiBaseControl {
public:
    static NuiSlider* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             Nui::Orientation orientation, float length,
                             const Nui::ButtonFrameNames& frameNames, float depth);
    static NuiSlider* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view frame, float depth);
    static NuiSlider* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view up,
                             std::string_view down, float depth);
    static NuiSlider* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view up,
                             std::string_view down, std::string_view locked, float depth);

    engine::Event<NuiSlider&> onValueChanged;

    float currentValue() const { return m_Value; }
    // Ignored during a drag. A value outside 0..1 is kept, and drawn at the nearer end.
    void SetCurrentValue(float value);

    Color upColour() const { return m_Button->upColour(); }
    Color downColour() const { return m_Button->downColour(); }
    Color lockedColour() const { return m_Button->lockedColour(); }
    void SetUpColour(Color colour) { m_Button->SetUpColour(colour); }
    void SetDownColour(Color colour) { m_Button->SetDownColour(colour); }
    void SetLockedColour(Color colour) { m_Button->SetLockedColour(colour); }

    // For both the thumb and the track.
    Nui::TouchOffset touchOffset() const { return m_TouchOffset; }
    void SetTouchOffset(Nui::TouchOffset offset) { Change(m_TouchOffset, offset); }

    void SetHidden(bool hidden) override;
    void SetDisabled(bool disabled) override;
    void SetLocked(bool locked) override;

    const NuiButton& thumb() const { return *m_Button; }

protected:
    std::string_view typeName() const override { return "NuiSlider"; }
    void Sync() override;

private:
    void Init(Nui::Orientation orientation, float length, const Nui::ButtonFrameNames& frameNames,
              float depth);
    void BeginDrag(const CustomTouch& touch);
    void Drag(const CustomTouch& touch);
    float Along(Vec2 vector) const {
        return m_Orientation == Nui::Orientation::Horizontal ? vector.x : vector.y;
    }

    NuiTouchArea* m_TouchArea = nullptr;
    NuiButton* m_Button = nullptr;
    bool m_IsActive = false;
    Nui::Orientation m_Orientation = Nui::Orientation::Horizontal;
    // Where the thumb and the finger were when the drag began.
    Vec2 m_LocalPos{0};
    Vec2 m_TouchPos{0};
    // The thumb's travel.
    float m_Min = 0;
    float m_Max = 0;
    float m_Value = 0.5f;
    Nui::TouchOffset m_TouchOffset;
};
