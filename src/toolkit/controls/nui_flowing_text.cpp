/*
 * Wraps a text to a width by turning it into lines joined with line feeds, which NuiMultilineText
 * then splits and lays out. The setters only record what changed; the wrapping waits for Sync,
 * which has the font. It is redone when the text or anything in Measure differs from what the last
 * wrap used.
 */
#include "toolkit/controls/nui_flowing_text.h"

#include "engine/text.h"
#include "toolkit/drawing/nui_control_renderer.h"

NuiFlowingText* NuiFlowingText::Create(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                                       Vec2 localPosition, float width, Vec2 scale, Color colour,
                                       float depth) {
    auto* control = CreateText<NuiFlowingText>(id, layer, text, localPosition, scale, colour, depth);
    control->SetWidth(width);
    return control;
}

NuiFlowingText* NuiFlowingText::Create(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                                       Vec2 localPosition, float width, float scale, Color colour,
                                       float depth) {
    return Create(id, layer, text, localPosition, width, Vec2(scale), colour, depth);
}

void NuiFlowingText::SetText(std::string_view text) {
    if (m_UnalteredText == text) return;
    m_UnalteredText = text;
    // The measure may be unchanged while the text is new, so forgetting it is what forces the next
    // Sync to wrap again.
    m_WrappedWith.reset();
    SyncRequired();
}

void NuiFlowingText::SetWidth(float width) {
    if (width > 0) Change(m_Size.x, width);
}

void NuiFlowingText::Sync() {
    const Measure measure{width(), m_Scale.x * NuiText::globalScale(), characterSpacing()};
    const FontSheet* font = m_Renderer->fontSheet();
    // Without a font m_WrappedWith stays as it was, so the wrap remains due for a later Sync. The
    // base SetText is called by its qualified name, as the virtual one would replace the unaltered
    // text with the wrapped one. It has to precede the base Sync, which splits the new text in the
    // same pass.
    if (font && m_WrappedWith != measure) {
        NuiMultilineText::SetText(Wrap(*font));
        m_WrappedWith = measure;
    }
    NuiMultilineText::Sync();
}

std::string NuiFlowingText::Wrap(const FontSheet& font) const {
    std::string wrapped;
    std::string line;
    // An empty word comes from consecutive blanks. It widens a line already begun but can't start
    // one.
    const auto append = [&line](std::string_view word) {
        if (!word.empty()) {
            line.append(word).append(" ");
        } else if (!line.empty()) {
            line.append("  ");
        }
    };
    const auto endLine = [&] {
        wrapped.append(engine::Trim(line)).append("\n");
        line.clear();
    };
    for (const std::string_view word : engine::Split(m_UnalteredText, ' ')) {
        const std::size_t lengthBefore = line.size();
        append(word);
        // The word is added first and taken back if the line became too wide. With a width of 100,
        // a line of 60 that grows to 110 is cut back to its old length and ended, and the word
        // opens the next line. The check on lengthBefore keeps a word that is too wide by itself
        // from producing an empty line ahead of it.
        if (lengthBefore > 0 && NuiText::TextWidth(line, font, m_Scale.x, characterSpacing()) > width()) {
            line.resize(lengthBefore);
            endLine();
            append(word);
        }
    }
    endLine();
    return wrapped;
}
