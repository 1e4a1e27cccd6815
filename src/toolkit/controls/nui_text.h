// One line of text from the layer's bitmap font. Its position is the top of the line; of the anchors only the
// horizontal one counts.
//
// Each UTF-16 unit has a sprite, made when the text is first shown that long and reused from then on.
#pragma once

#include "toolkit/controls/nui_text_base.h"

class FontSheet;

class NuiText : public NuiTextBase {
public:
    static NuiText* Create(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                           Vec2 localPosition, Vec2 scale, Color colour, float depth);
    static NuiText* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                           std::string_view text, float scale, Color colour, float depth);

    const std::string& text() const { return m_Text; }
    std::u16string_view units() const { return m_Units; }
    void SetText(std::string_view text);

    // Extra advance after each character, in font pixels.
    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { Change(m_Spacing, spacing); }

    // A factor on every text.
    static float globalScale() { return m_GlobalScale; }
    static void SetGlobalScale(float scale) { m_GlobalScale = scale; }
    Vec2 SCALE() const { return m_Scale * m_GlobalScale; }

    // Widths are sums of advances, without a spacing after the last character.
    float Width() const;
    static float TextWidth(std::string_view text, const FontSheet& font, float xScale, float spacing);
    static float TextWidth(std::u16string_view text, const FontSheet& font, float xScale, float spacing);
    // The advance up to a character; 0 for an index outside the text.
    static float IndexPositionX(std::string_view text, int index, const FontSheet& font, float xScale,
                                float spacing);

protected:
    std::string_view typeName() const override { return "NuiText"; }
    void Sync() override { SyncSprites(); }
    void SyncSprites();

private:
    void PlaceGlyphs(const FontSheet& font);

    static inline float m_GlobalScale = 1;

    float m_Spacing = 0;
    std::u16string m_Units;
};
