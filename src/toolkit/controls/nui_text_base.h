// What the one-line and the many-line texts share: each is made from a text, a scale, a colour and a depth,
// keeps the text as it was last set, and draws it from its layer's bitmap font.
#pragma once

#include "toolkit/controls/nui_base_control.h"

class NuiTextBase : public NuiBaseControl {
protected:
    // Makes a control without a parent, which takes its text through its own SetText.
    template <typename T>
    static T* CreateText(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                         Vec2 localPosition, Vec2 scale, Color colour, float depth) {
        T* control = Create<T>(id, layer, localPosition);
        control->Style(scale, colour, depth);
        control->SetText(text);
        return control;
    }

    // Stores a text that differs from the last and marks the control; false when it is the same.
    bool StoreText(std::string_view text);

    std::string m_Text;

private:
    void Style(Vec2 scale, Color colour, float depth);
};
