/*
 * Measures text and paints it into cells. Measure gives the room that a text wants at the full
 * size of its style, and PaintText later fits the text into the cell that was really granted,
 * shrinking it if need be. Both use FontPixels and Extent, so a cell of the measured size needs no
 * shrinking. Tint and enabled flag come from the shared state at the moment of painting.
 */
#include <cfloat>
#include <cmath>

#include "engine/gui/internal.h"

namespace engine::gui {

using namespace internal;

namespace {

constexpr float kLineHeightPerFontSize = 1.15f;
constexpr float kSmallestText = 7;
constexpr float kDisabledAlpha = 0.4f;
constexpr float kItalicSlant = 0.2f;

ImVec2 Extent(std::string_view text, float pixels, float wrapWidth) {
    // An empty text still counts as one line high, so its element does not collapse.
    if (text.empty()) return {0, pixels};
    return FontFor(pixels)->CalcTextSizeA(pixels, FLT_MAX, wrapWidth, text.data(), text.data() + text.size());
}

float WrapWidth(const Style& style, float width) {
    // The library takes 0 as no wrapping, so a cell narrower than its padding wraps at 1 instead:
    // width 10 with padding 6 and 6 would otherwise give -2.
    return style.wordWrap && width > 0 ? std::fmax(width - style.padding.left - style.padding.right, 1.0f)
                                       : 0;
}

// Glyphs are quads whose first two corners are the upper ones.
void Slant(ImDrawList& list, int firstVertex) {
    for (int i = firstVertex; i + 3 < list.VtxBuffer.Size; i += 4) {
        ImDrawVert* quad = &list.VtxBuffer[i];
        // The lower corners stay put, and a glyph 20 high has its upper ones moved right by 4.
        const float shift = (quad[3].pos.y - quad[0].pos.y) * kItalicSlant;
        quad[0].pos.x += shift;
        quad[1].pos.x += shift;
    }
}

void PaintRun(ImVec2 at, std::string_view text, const Style& style, float pixels, float wrapWidth) {
    if (text.empty()) return;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int firstVertex = list.VtxBuffer.Size;
    // Bold is the same text painted twice, one pixel apart.
    const int strokes = style.fontStyle == FontStyle::Bold ? 2 : 1;
    for (int i = 0; i < strokes; ++i) {
        list.AddText(FontFor(pixels), pixels, {at.x + i, at.y}, TextColor(style), text.data(),
                     text.data() + text.size(), wrapWidth);
    }
    if (style.fontStyle == FontStyle::Italic) Slant(list, firstVertex);
}

void PaintCentredLines(const Rect& inner, float y, std::string_view text, const Style& style, float pixels) {
    for (; !text.empty(); y += pixels) {
        const std::string_view line = text.substr(0, text.find('\n'));
        PaintRun({inner.x + (inner.width - Extent(line, pixels, 0).x) / 2, y}, line, style, pixels, 0);
        // Removes the line with its line break; the limit covers a last line that has none. An
        // empty line paints nothing but still moves y down.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
}

}  // namespace

float internal::FontPixels(const Style& style) {
    // A font size of 14 gives 16.1, rounded to 16. Whole numbers let the shrinking in PaintText
    // arrive exactly at the smallest size.
    return std::fmax(std::round(style.fontSize * kLineHeightPerFontSize), kSmallestText);
}

ImU32 internal::Pack(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

ImU32 internal::TextColor(const Style& style) {
    const Color own = style.textColor;
    const Color tint = state.contentColor;
    const float alpha = own.a * tint.a * (state.enabled ? 1 : kDisabledAlpha);
    return Pack({own.r * tint.r, own.g * tint.g, own.b * tint.b, alpha});
}

Size internal::Measure(std::string_view text, const Style& style, float width) {
    const ImVec2 extent = Extent(text, FontPixels(style), WrapWidth(style, width));
    // Rounded up with a spare pixel, which also holds the second stroke of bold text: 40.3 wide
    // with padding 6 and 6 gives 54.
    return {std::ceil(extent.x + 1 + style.padding.left + style.padding.right),
            std::ceil(extent.y + style.padding.top + style.padding.bottom)};
}

void internal::Record(const Rect& cell, std::string_view text) {
    state.shown.push_back({std::string(text), cell, state.enabled});
}

void internal::PaintText(const Rect& cell, std::string_view text, const Style& style, Align align) {
    // Text outside the clipping area, such as that scrolled out of view, is neither painted nor
    // recorded.
    if (!ImGui::IsRectVisible({cell.x, cell.y}, {cell.x + cell.width, cell.y + cell.height})) return;
    Record(cell, text);

    const Padding& padding = style.padding;
    const Rect inner = {cell.x + padding.left, cell.y + padding.top,
                        cell.width - padding.left - padding.right,
                        cell.height - padding.top - padding.bottom};
    const float wrapWidth = align == Align::Centre ? 0 : WrapWidth(style, cell.width);
    float pixels = FontPixels(style);
    ImVec2 extent = Extent(text, pixels, wrapWidth);
    // Wrapped text is wrapped anew at each size. The loop stops at the smallest size even if the
    // text is still too large, and the clip rectangle below then cuts it off.
    while (pixels > kSmallestText && (extent.x > inner.width + 1 || extent.y > inner.height + 1)) {
        extent = Extent(text, --pixels, wrapWidth);
    }

    const float y = inner.y + (align == Align::TopLeft ? 0 : std::fmax(inner.height - extent.y, 0.0f) / 2);
    ImGui::PushClipRect({cell.x, cell.y}, {cell.x + cell.width, cell.y + cell.height}, true);
    if (align == Align::Centre) {
        PaintCentredLines(inner, y, text, style, pixels);
    } else {
        PaintRun({inner.x, y}, text, style, pixels, wrapWidth);
    }
    ImGui::PopClipRect();
}

float TextHeight(std::string_view text, const Style& style, float width) {
    return Measure(text, style, width).height;
}

}  // namespace engine::gui
