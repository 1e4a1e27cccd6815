// A multi-line text that wraps its words to a width. A line is measured with its trailing blank; a word wider
// than the width gets a line of its own; a line feed breaks the line but does not restart the measuring.
#pragma once

#include "toolkit/controls/nui_multiline_text.h"

class NuiFlowingText : public NuiMultilineText {
public:
    static NuiFlowingText* Create(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                                  Vec2 localPosition, float width, Vec2 scale, Color colour, float depth);
    static NuiFlowingText* Create(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                                  Vec2 localPosition, float width, float scale, Color colour, float depth);

    // As it was given, before wrapping.
    const std::string& text() const override { return m_UnalteredText; }
    void SetText(std::string_view text) override;

    // A width of 0 or less is refused.
    float width() const { return m_Size.x; }
    void SetWidth(float width);

protected:
    std::string_view typeName() const override { return "NuiFlowingText"; }
    void Sync() override;

private:
    // Everything besides the text that decides where lines break.
    struct Measure {
        float width = 0;
        float scale = 0;
        float spacing = 0;
        bool operator==(const Measure&) const = default;
    };

    std::string Wrap(const FontSheet& font) const;

    std::string m_UnalteredText;
    std::optional<Measure> m_WrappedWith;
};
