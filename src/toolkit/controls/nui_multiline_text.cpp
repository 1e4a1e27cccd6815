/*
 * Shows a text as a column of NuiText children, one for each non-empty line. SetText only stores
 * the text and raises a flag; Sync splits it into the children when the flag is set, then places
 * them as a block and passes on colour, scale, depth and spacing. The children are kept and
 * reused, so m_NumLines, not the size of m_TextControls, tells how many are in use.
 */
#include "toolkit/controls/nui_multiline_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text.h"
#include "toolkit/drawing/nui_control_renderer.h"

namespace {

// Justified lines start at the left because their extra spacing stretches them rightwards to the
// block's width.
Nui::HorizontalAnchor LineAnchor(Nui::Alignment alignment) {
    switch (alignment) {
        case Nui::Alignment::FlushLeft:
        case Nui::Alignment::Justified: return Nui::HorizontalAnchor::Left;
        case Nui::Alignment::FlushRight: return Nui::HorizontalAnchor::Right;
        default: return Nui::HorizontalAnchor::Centre;
    }
}

}  // namespace

NuiMultilineText* NuiMultilineText::Create(std::string_view id, NuiControlRenderer* layer,
                                           std::string_view text, Vec2 localPosition, Vec2 scale,
                                           Color colour, float depth) {
    return CreateText<NuiMultilineText>(id, layer, text, localPosition, scale, colour, depth);
}

NuiMultilineText* NuiMultilineText::Create(std::string_view id, NuiControlRenderer* layer,
                                           std::string_view text, Vec2 localPosition, float scale,
                                           Color colour, float depth) {
    return Create(id, layer, text, localPosition, Vec2(scale), colour, depth);
}

void NuiMultilineText::SetText(std::string_view text) {
    if (StoreText(text)) m_TextChanged = true;
}

float NuiMultilineText::Width() const {
    float widest = 0;
    // Surplus controls are measured too, but hold an empty text of width 0 and so can't affect the
    // result.
    for (const NuiText* line : m_TextControls) widest = std::max(widest, LineWidth(*line));
    return widest;
}

// Uses this text's own spacing and not the line's, which may include the extra from an earlier
// justification. Measuring with that would let one layout's stretching widen the next.
float NuiMultilineText::LineWidth(const NuiText& line) const {
    return NuiText::TextWidth(line.units(), *m_Renderer->fontSheet(), m_Scale.x, m_CharacterSpacing);
}

void NuiMultilineText::Sync() {
    const FontSheet* font = m_Renderer->fontSheet();
    if (!font) return;
    // The flag is cleared only after the font check above, so a text set while there is no font is
    // still split once a Sync finds one.
    if (std::exchange(m_TextChanged, false)) DistributeLines();
    if (hidden()) {
        for (NuiText* line : m_TextControls) line->SetHidden(true);
    } else {
        LayOutLines(*font);
    }
    // Now, so that new lines show in this frame and their glyphs take this text's place in the drawing order.
    for (NuiText* line : m_TextControls) line->SyncIfRequired();
}

// The list of controls grows but doesn't shrink. Going from three lines to one leaves three
// controls, the last two with an empty text and so no glyphs, and sets m_NumLines to 1.
void NuiMultilineText::DistributeLines() {
    const auto pieces = engine::Split(m_Text, '\n', engine::Empties::Drop);
    while (m_TextControls.size() < pieces.size()) {
        const std::string name = fmt::format("{}-Text-{}", id(), m_TextControls.size());
        m_TextControls.push_back(NuiText::Create(name, m_Renderer, "", {0, 0}, m_Scale, m_Colour, m_Depth));
        m_TextControls.back()->SetParent(this);
    }
    for (std::size_t i = 0; i < m_TextControls.size(); ++i)
        m_TextControls[i]->SetText(i < pieces.size() ? pieces[i] : "");
    m_NumLines = static_cast<int>(pieces.size());
}

void NuiMultilineText::LayOutLines(const FontSheet& font) {
    const float blockWidth = Width();
    const Nui::HorizontalAnchor lineAnchor = LineAnchor(m_Alignment);
    const float lineStep = m_Scale.y * font.common().lineHeight * m_LineSpacingScale * NuiText::globalScale();
    // Moves from the block's anchor to the lines' anchor. For left-aligned lines in a centred
    // block 200 wide, with shares of 0 and 0.5, x is 200 * (0 - 0.5) = -100. Lines then go
    // downwards by subtracting lineStep from y.
    Vec2 at(blockWidth * (Nui::ShareBefore(lineAnchor) - Nui::ShareBefore(horizontalAnchor())), 0);
    for (int i = 0; i < m_NumLines; ++i, at.y -= lineStep) {
        NuiText& line = *m_TextControls[i];
        // The last line of a justified text keeps its normal spacing. A zero scale is excluded
        // because the next line divides by it.
        const bool spread = m_Alignment == Nui::Alignment::Justified && i + 1 < m_NumLines && m_Scale.x != 0;
        // Spacing is multiplied by the scale when glyphs are placed, so the scale is divided out
        // here. A block of 200, a line of 180, a scale of 2 and 10 units give 20 / (2 * 10) = 1
        // extra per unit. DistributeLines drops empty pieces, which keeps the unit count from
        // being zero.
        const float extra = spread ? (blockWidth - LineWidth(line)) / (m_Scale.x * line.units().size()) : 0;
        line.SetHorizontalAnchor(lineAnchor);
        line.SetLocalPosition(at);
        // Undoes the hiding that Sync applies to the lines while the whole text is hidden.
        line.SetHidden(false);
        line.SetColour(m_Colour);
        line.SetScale(m_Scale);
        line.SetDepth(m_Depth);
        line.SetSpacing(m_CharacterSpacing + extra);
    }
}
