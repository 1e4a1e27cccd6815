/*
 * Draws pictures, text, buttons and scroll areas as quads, and places the children of grids and
 * scroll areas. The brush is passed by value down the tree, so a button's shade reaches its
 * caption but not its siblings. A text keeps its wrapped lines between frames and wraps again only
 * when its content, box or font size changes. Scrolling works through PlaceChild, so whatever asks
 * for rect(), hit tests included, sees the scrolled position.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <array>

#include "engine/render/overlay.h"
#include "engine/ui/font.h"

namespace engine::ui {
namespace {

constexpr float kHeldShade = 0.85f;
constexpr float kDisabledShade = 0.7f;
constexpr float kSmallestFontSize = 6;
constexpr float kShrinkStep = 0.94f;
constexpr float kScrollBarWidth = 6;
constexpr Color kScrollBarColour{0, 0, 0, 0.25f};

// Edges fall on whole pixels, so that no seam shows between the slices.
void DrawSliced(Painter& painter, const Rect& pixels, float corner, Color colour, const Texture& texture,
                float sliceFraction) {
    // Keeps the edges from crossing in a small rectangle: at a width of 40, a corner of 30 becomes
    // 20 and the middle slice is empty.
    corner = std::min({corner, pixels.width / 2, pixels.height / 2});
    const auto edges = [corner](float from, float to) {
        return std::array{std::round(from), std::round(from + corner), std::round(to - corner),
                          std::round(to)};
    };
    // The cut is square in texels, so its share differs by side. For a 200 by 100 texture and a
    // fraction of 0.45 it is 45 texels, which is 0.225 across and 0.45 upwards.
    const float cut = sliceFraction * static_cast<float>(std::min(texture.width(), texture.height()));
    const auto cuts = [cut](int side) {
        const float share = cut / static_cast<float>(side);
        return std::array{0.f, share, 1 - share, 1.f};
    };
    const auto x = edges(pixels.x, pixels.xMax());
    const auto y = edges(pixels.y, pixels.yMax());
    const auto u = cuts(texture.width());
    const auto v = cuts(texture.height());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            painter.Quad({x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]}, colour,
                         &texture, {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]});
        }
    }
}

// The share of the spare room that goes before the text.
float Lead(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

}  // namespace

void Image::Draw(Brush brush) {
    const Rect pixels = brush.ToPixels(rect());
    if (texture && cornerSize > 0) {
        DrawSliced(brush.painter, pixels, cornerSize * brush.scale, brush.Shaded(colour), *texture,
                   sliceFraction);
    } else if (colour.a > 0) {
        brush.painter.Quad(pixels, brush.Shaded(colour), texture.get());
    }
    Element::Draw(brush);
}

Text::Text(std::string content, const TextStyle& look)
    : text(std::move(content)), style(look), font_(Font::Main()) {}

float Text::PreferredHeight() const {
    // Wraps afresh at the requested size, since the stored lines may have been made at a shrunken
    // one.
    const auto lines = font_->Wrap(text, style.fontSize, rect().width);
    return static_cast<float>(lines.size()) * font_->LineHeight(style.fontSize);
}

void Text::Rewrap(Vec2 box) {
    // Compares the requested size, not the final one, or shrunken text would be wrapped again each
    // frame. Colour and alignment are left out because they are applied while drawing.
    if (wrapped_.text == text && wrapped_.box == box && wrapped_.askedSize == style.fontSize) return;
    wrapped_ = {.text = text, .box = box, .askedSize = style.fontSize, .fontSize = style.fontSize};
    // Each round wraps anew, as smaller letters may need fewer lines: 30, then 28.2, then about
    // 26.5.
    for (;; wrapped_.fontSize *= kShrinkStep) {
        wrapped_.lines = font_->Wrap(text, wrapped_.fontSize, box.x);
        const float height = static_cast<float>(wrapped_.lines.size()) * font_->LineHeight(wrapped_.fontSize);
        // One unit of excess height is tolerated. Shrinking ends at the first size of 6 or less,
        // even if the text is still too tall.
        if (height <= box.y + 1 || wrapped_.fontSize <= kSmallestFontSize) return;
    }
}

void Text::Draw(Brush brush) {
    const Rect box = rect();
    // Rounding keeps tiny changes of the rectangle from causing a new wrap.
    Rewrap({std::round(box.width), std::round(box.height)});
    const float scale = font_->ScaleFor(wrapped_.fontSize);
    const float lineHeight = font_->LineHeight(wrapped_.fontSize);
    const float spareHeight = box.height - static_cast<float>(wrapped_.lines.size()) * lineHeight;
    // With a height of 100 and two lines of 30, 40 are spare, and centred text starts 20 below the
    // top. Negative spare height makes centred text stick out equally at both ends.
    float top = box.yMax() - spareHeight * Lead(style.vertical);
    for (const std::u16string& line : wrapped_.lines) {
        float pen = box.x + (box.width - font_->Width(line, wrapped_.fontSize)) * Lead(style.horizontal);
        for (const char16_t code : line) {
            const Font::Glyph& glyph = font_->glyph(code);
            // With y pointing up, the glyph's offset counts down from the top of the line and the
            // rectangle starts at its lower edge.
            const Rect units{pen + glyph.offset.x * scale, top - (glyph.offset.y + glyph.size.y) * scale,
                             glyph.size.x * scale, glyph.size.y * scale};
            // A blank has nothing to draw but still moves the pen.
            if (units.width > 0) {
                brush.painter.Quad(brush.ToPixels(units), brush.Shaded(style.colour), font_->texture(),
                                   glyph.uvs);
            }
            pen += glyph.advance * scale;
        }
        top -= lineHeight;
    }
    Element::Draw(brush);
}

void Button::Draw(Brush brush) {
    // Multiplying keeps the shade handed down from above. The disabled look wins over the held
    // one.
    brush.shade *= !interactable ? kDisabledShade : held_ ? kHeldShade : 1;
    Image::Draw(brush);
}

Rect GridLayout::PlaceChild(const Element& child) const {
    int index = 0;
    for (const auto& sibling : children()) {
        if (sibling.get() == &child) break;
        // Adds 1 for an active sibling and 0 for an inactive one, so hidden children leave no gap.
        index += sibling->active;
    }
    // Guards the division and remainder below against a column count of 0.
    const int across = std::max(columns, 1);
    const Rect area = rect();
    const Vec2 pitch = cellSize + spacing;
    // The last column has no spacing after it. Three columns of 100 with a spacing of 10 take 3 *
    // 110 - 10 = 320, so the grid starts 160 left of the centre; index 4 lands in the second
    // column of the second row.
    const float left = area.centre().x - (static_cast<float>(across) * pitch.x - spacing.x) / 2;
    return {left + static_cast<float>(index % across) * pitch.x,
            area.yMax() - static_cast<float>(index / across) * pitch.y - cellSize.y, cellSize.x, cellSize.y};
}

ScrollArea::ScrollArea() {
    // content() is the first child, so it must exist from the start and must not be removed. To
    // empty the area, remove the children of content() instead.
    Add(TopStrip(0, 0));
}

float ScrollArea::Overhang() const {
    // Content of 900 in a window of 600 gives 300. The height comes from the layout because
    // content().rect() would call PlaceChild and offset(), and so end up here again without end.
    return std::max(0.f, content().layout.size.y - rect().height);
}

float ScrollArea::offset() const {
    // Limited on reading too, since the content may have shrunk or the window grown after the last
    // ScrollTo.
    return std::min(offset_, Overhang());
}

void ScrollArea::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.f, Overhang());
}

Rect ScrollArea::PlaceChild(const Element& child) const {
    Rect placed = Element::PlaceChild(child);
    // With y pointing up, a larger offset lifts the content and reveals what is further down.
    placed.y += offset();
    return placed;
}

void ScrollArea::Draw(Brush brush) {
    const Rect window = rect();
    const auto outerClip = brush.painter.clip;
    brush.painter.clip = brush.ToPixels(window);
    Element::Draw(brush);
    // Put back so that the bar and the elements drawn later are not cut to this window.
    brush.painter.clip = outerClip;

    if (!vertical || Overhang() <= 0) return;
    const float shown = window.height / content().layout.size.y;
    // For 900 in 600 the bar is 400 high. At offset 0 it starts 200 above the lower edge and
    // touches the top; at offset 300 it rests on the bottom.
    const Rect bar{window.xMax() - kScrollBarWidth, window.y + (Overhang() - offset()) * shown,
                   kScrollBarWidth, window.height * shown};
    brush.painter.Quad(brush.ToPixels(bar), kScrollBarColour);
}

}  // namespace engine::ui
