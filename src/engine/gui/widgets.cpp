/*
 * Draws the visible elements and reports taps on them. Each one measures its content, gets a cell,
 * takes it up with Occupy and only then paints, so that its fill lies under its text and
 * ButtonFill can ask about the item just made. No element remembers its value: Toggle, Toolbar and
 * SelectionGrid take the current one and return the new one, which the caller has to keep.
 */
#include <algorithm>

#include "engine/gui/internal.h"

namespace engine::gui {

using namespace internal;

namespace {

constexpr ImU32 kBoxFill = IM_COL32(0, 0, 0, 90);
constexpr ImU32 kButtonFill = IM_COL32(62, 74, 98, 255);
constexpr ImU32 kSelectedFill = IM_COL32(44, 116, 170, 255);
constexpr ImU32 kDisabledFill = IM_COL32(46, 50, 60, 255);
constexpr float kRounding = 4;

Rect TextCell(std::string_view text, const Style& style, Size size) {
    Rect cell = NextCell(size, Measure(text, style, 0));
    // The height can be settled only once the width is known, since wrapping at the granted width
    // may add lines.
    if (size.height <= 0) cell.height = Measure(text, style, cell.width).height;
    return cell;
}

void Fill(const Rect& cell, ImU32 color) {
    // Two neighbouring fills end up 3 pixels apart, one margin from each.
    ImGui::GetWindowDrawList()->AddRectFilled({cell.x + kMargin, cell.y + kMargin},
                                              {cell.x + cell.width - kMargin, cell.y + cell.height - kMargin},
                                              color, kRounding);
}

ImU32 ButtonFill(bool selected) {
    if (!state.enabled) return kDisabledFill;
    // IsItemActive speaks of the latest item, so this must be called after Occupy and before
    // another item is made.
    return selected || ImGui::IsItemActive() ? kSelectedFill : kButtonFill;
}

bool ButtonAt(const Rect& cell, std::string_view text, bool selected) {
    const bool tapped = Occupy(cell, true);
    Fill(cell, ButtonFill(selected));
    PaintText(cell, text, state.skin.button, Align::Centre);
    return tapped;
}

}  // namespace

void Line(float height, Color color) {
    // A free width spans the room that is left, but inside a row it comes to 1 pixel.
    const Rect cell = NextCell({0, height}, {});
    Occupy(cell);
    ImGui::GetWindowDrawList()->AddRectFilled({cell.x, cell.y}, {cell.x + cell.width, cell.y + cell.height},
                                              Pack(color));
}

void Label(std::string_view text, Size size) {
    Label(text, state.skin.label, size);
}

void Label(std::string_view text, const Style& style, Size size) {
    const Rect cell = TextCell(text, style, size);
    Occupy(cell);
    PaintText(cell, text, style, Align::Left);
}

void Box(std::string_view text, Size size) {
    const Rect cell = TextCell(text, state.skin.box, size);
    Occupy(cell);
    Fill(cell, kBoxFill);
    PaintText(cell, text, state.skin.box, Align::TopLeft);
}

void Box(const std::shared_ptr<Texture>& picture, Size size) {
    const auto width = static_cast<float>(picture->width());
    const auto height = static_cast<float>(picture->height());
    const Rect cell = NextCell(size, {width, height});
    Occupy(cell);
    Fill(cell, kBoxFill);
    // Keeps the proportions and never enlarges: a picture of 400 by 200 in a cell of 100 by 100
    // gets 0.25 and is drawn 100 by 50, with 25 free above and below.
    const float scale = std::min({cell.width / width, cell.height / height, 1.0f});
    DrawTexture({cell.x + (cell.width - width * scale) / 2, cell.y + (cell.height - height * scale) / 2,
                 width * scale, height * scale},
                picture);
}

void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture) {
    // The draw command below keeps only the bare pointer, so the pass holds an owner in case the
    // caller drops its own before the triangles are submitted.
    state.textures.push_back(texture);
    ImGui::GetWindowDrawList()->AddImage(texture.get(), {rect.x, rect.y},
                                         {rect.x + rect.width, rect.y + rect.height});
}

bool Button(std::string_view text, Size size) {
    return ButtonAt(NextCell(size, Measure(text, state.skin.button, 0)), text, false);
}

bool Toggle(bool value, std::string_view text, Size size) {
    Style style = state.skin.toggle;
    const float side = FontPixels(style) + 2 * kMargin;
    // Makes room for padding, mark and padding again, in a copy of the style: padding 6 and a side
    // of 19 put the text at 31.
    style.padding.left += side + style.padding.left;
    const Rect cell = TextCell(text, style, size);
    // Flipped before painting, so the mark shows the new value in the same pass.
    if (Occupy(cell, true)) value = !value;

    const Rect mark = {cell.x + state.skin.toggle.padding.left, cell.y + (cell.height - side) / 2, side,
                       side};
    Fill(mark, ButtonFill(value));
    if (value) {
        ImGui::GetWindowDrawList()->AddCircleFilled({mark.x + side / 2, mark.y + side / 2}, side / 5,
                                                    TextColor(style));
    }
    PaintText(cell, text, style, Align::Left);
    return value;
}

int Toolbar(int selected, std::span<const std::string> texts, Size size) {
    // Without texts this passes 0 columns, which SelectionGrid answers with the unchanged
    // selection.
    return SelectionGrid(selected, texts, static_cast<int>(texts.size()), size);
}

int SelectionGrid(int selected, std::span<const std::string> texts, int columns, Size size) {
    const int count = static_cast<int>(texts.size());
    if (count == 0 || columns < 1) return selected;
    // Rounds up, so 7 texts in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    Size largest;
    for (const std::string& text : texts) {
        const Size needed = Measure(text, state.skin.button, 0);
        largest = {std::max(largest.width, needed.width), std::max(largest.height, needed.height)};
    }
    // One cell is taken for the whole grid and shared out evenly, so every button has the size
    // that the largest text needs, or less when room is short.
    const Rect whole = NextCell(size, {largest.width * columns, largest.height * rows});
    const Size each = {whole.width / columns, whole.height / rows};

    int chosen = selected;
    // The group makes the grid a single item; the next element then follows the whole grid and not
    // its last button.
    ImGui::BeginGroup();
    for (int i = 0; i < count; ++i) {
        // With 3 columns, button 5 lands in column 2 of row 1, both counted from 0.
        const Rect cell = {whole.x + i % columns * each.width, whole.y + i / columns * each.height,
                           each.width, each.height};
        ImGui::SetCursorScreenPos({cell.x, cell.y});
        // Compares with the old selection throughout, so a tap does not leave two buttons marked
        // as selected within one pass.
        if (ButtonAt(cell, texts[i], i == selected)) chosen = i;
    }
    ImGui::EndGroup();
    return chosen;
}

}  // namespace engine::gui
