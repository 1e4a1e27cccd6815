// A line of text that acts as a button, touched within the bounds of its glyphs.
#pragma once

#include <span>

#include "toolkit/controls/nui_text.h"
#include "toolkit/controls/pressable.h"

class NuiTextButton : public Nui::Pressable<NuiTextButton, NuiText> {
public:
    // `colours` are up, down and locked; the first stands in for those left out. None, or too many, give
    // white.
    static NuiTextButton* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                 std::string_view text, Vec2 scale, std::span<const Color> colours,
                                 float depth);
    static NuiTextButton* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                 std::string_view text, float scale, std::span<const Color> colours,
                                 float depth);

protected:
    std::string_view typeName() const override { return "NuiTextButton"; }
    void Sync() override;
    void SyncTouchBoxes() override;
};
