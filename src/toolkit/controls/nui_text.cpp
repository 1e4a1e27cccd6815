/*
 * Draws one line of text with a sprite for each UTF-16 unit that has a glyph, and measures texts
 * without drawing them. SetText keeps the units beside the stored text; SyncSprites places their
 * glyphs from left to right and hides the sprites not needed. m_Sprites runs parallel to m_Units
 * but may be longer, and a slot stays null until its unit first has a glyph. Measuring and drawing
 * both pass over units without a glyph, which keeps widths and positions in step.
 */
#include "toolkit/controls/nui_text.h"

#include "engine/text.h"
#include "toolkit/drawing/nui_control_renderer.h"
#include "toolkit/drawing/sprite_batch.h"

namespace {

// Spacing is counted after each glyph, the last included. Advances of 10 and 12 with a factor of 2
// and a spacing of 1 give 2 + 20 + 2 + 24 = 48. A unit without a glyph adds nothing, not even
// spacing.
float Advance(std::u16string_view text, const FontSheet& font, float factor, float spacing) {
    float advance = 0;
    for (const char16_t unit : text) {
        if (const FontSheet::Char* glyph = font.GetChar(unit))
            advance += factor * spacing + factor * glyph->xadvance;
    }
    return advance;
}

// The pen marks the top of the line, and yoffset leads down from it. Corners run bottom left, top
// left, top right, bottom right. Working along the node's axes lets the text turn with its node.
Nui::Quad GlyphQuad(const FontSheet::Char& glyph, Vec2 pen, Vec2 right, Vec2 up, Vec2 scale) {
    const Vec2 topLeft = pen + right * (scale.x * glyph.xoffset) - up * (scale.y * glyph.yoffset);
    const Vec2 across = right * (scale.x * glyph.width);
    const Vec2 down = -up * (scale.y * glyph.height);
    return {topLeft + down, topLeft, topLeft + across, topLeft + across + down};
}

}  // namespace

NuiText* NuiText::Create(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                         Vec2 localPosition, Vec2 scale, Color colour, float depth) {
    return CreateText<NuiText>(id, layer, text, localPosition, scale, colour, depth);
}

NuiText* NuiText::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                         std::string_view text, float scale, Color colour, float depth) {
    return Create(id, layer, text, localPosition, Vec2(scale), colour, depth);
}

void NuiText::SetText(std::string_view text) {
    if (StoreText(text)) m_Units = engine::ToUtf16(m_Text);
}

float NuiText::Width() const {
    const FontSheet* font = m_Renderer->fontSheet();
    return font ? TextWidth(m_Units, *font, m_Scale.x, m_Spacing) : 0;
}

float NuiText::TextWidth(std::string_view text, const FontSheet& font, float xScale, float spacing) {
    return TextWidth(engine::ToUtf16(text), font, xScale, spacing);
}

float NuiText::TextWidth(std::u16string_view text, const FontSheet& font, float xScale, float spacing) {
    const float factor = m_GlobalScale * xScale;
    // Takes off the spacing after the last glyph, so 48 with a factor of 2 and a spacing of 1
    // becomes 46. An empty text has no such spacing and would come out negative.
    return text.empty() ? 0 : Advance(text, font, factor, spacing) - factor * spacing;
}

float NuiText::IndexPositionX(std::string_view text, int index, const FontSheet& font, float xScale,
                              float spacing) {
    const std::u16string units = engine::ToUtf16(text);
    // The index counts UTF-16 units, not bytes of the given text. One outside the text, including
    // one equal to its length, gives 0.
    if (index < 0 || index >= std::ssize(units)) return 0;
    return Advance(units.substr(0, index), font, m_GlobalScale * xScale, spacing);
}

void NuiText::SyncSprites() {
    const FontSheet* font = hidden() ? nullptr : m_Renderer->fontSheet();
    if (font) PlaceGlyphs(*font);
    // Hidden or without a font, the loop starts at 0 and hides every sprite. Otherwise it hides
    // only those beyond the text: after going from five units to three, sprites 3 and 4.
    for (std::size_t i = font ? m_Units.size() : 0; i < m_Sprites.size(); ++i) {
        if (m_Sprites[i]) m_Sprites[i]->SetHidden(true);
    }
    m_Renderer->spriteBatch().RefreshRequired();
}

void NuiText::PlaceGlyphs(const FontSheet& font) {
    if (m_Sprites.size() < m_Units.size()) m_Sprites.resize(m_Units.size());
    const Vec2 right(node().right());
    const Vec2 up(node().up());
    const Vec2 scale = SCALE();
    // Steps back by the share of the width that lies before the anchor, so the glyphs can be laid
    // out rightwards from there.
    Vec2 pen = position() - right * (Width() * Nui::ShareBefore(horizontalAnchor()));
    for (std::size_t i = 0; i < m_Units.size(); ++i) {
        SPRITE*& sprite = m_Sprites[i];
        const FontSheet::Char* glyph = font.GetChar(m_Units[i]);
        // A reused sprite may show the glyph of an earlier text, so it is hidden if this unit has
        // none. The pen then stays where it is, as in Advance.
        if (sprite) sprite->SetHidden(!glyph);
        if (!glyph) continue;

        const Nui::Quad corners = GlyphQuad(*glyph, pen, right, up, scale);
        const Nui::Quad uvs = Nui::QuadBetween(glyph->uvMin, glyph->uvMax);
        if (sprite) {
            sprite->SetPositions(corners);
            sprite->SetUVs(uvs);
            sprite->SetColour(m_Colour);
            sprite->SetDepth(m_Depth);
        } else {
            sprite = m_Renderer->spriteBatch().CreateSprite(corners, uvs, m_Colour, m_Depth);
        }
        pen += right * ((m_Spacing + glyph->xadvance) * scale.x);
    }
}
