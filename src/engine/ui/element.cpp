/*
 * Computes rectangles from layouts and passes drawing down the tree. No position is stored: rect()
 * asks the parent's PlaceChild, which by default applies the layout to the parent's own rect(), so
 * a change anywhere above takes effect at the next call.
 */
#include "engine/ui/element.h"

namespace engine::ui {

Rect Layout::Within(const Rect& parent) const {
    const Vec2 parentSize(parent.width, parent.height);
    // In a parent 200 wide, anchors 0 and 1, a size of -20 and a pivot of 0.5 give a corner at 10
    // and an extent of 180.
    const Vec2 corner = Vec2(parent.x, parent.y) + anchorMin * parentSize + position - size * pivot;
    const Vec2 extent = (anchorMax - anchorMin) * parentSize + size;
    return {corner.x, corner.y, extent.x, extent.y};
}

Layout Fill(float margin) {
    return Inset(margin, margin, margin, margin);
}

Layout Inset(float left, float top, float right, float bottom) {
    // The position makes up for unequal margins. Left 30 and right 10 give position 10 and size
    // -40, so the corner is at 10 + 20 = 30.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .position = {(left - right) / 2, (bottom - top) / 2},
            .size = {-left - right, -top - bottom}};
}

Layout Centred(Vec2 size, Vec2 offset) {
    return Pinned(Vec2(0.5f), size, offset);
}

Layout Pinned(Vec2 anchor, Vec2 size, Vec2 offset) {
    // Anchor and pivot coincide, so {1, 1} joins the two top right corners, and a negative offset
    // moves the element inwards.
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = offset, .size = size};
}

Layout TopStrip(float gap, float height, float sideMargin) {
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 1},
            .position = {0, -gap},
            .size = {-2 * sideMargin, height}};
}

Layout BottomStrip(float gap, float height, float sideMargin) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .pivot = {0.5f, 0},
            .position = {0, gap},
            .size = {-2 * sideMargin, height}};
}

Rect Element::Brush::ToPixels(const Rect& units) const {
    return {units.x * scale, units.y * scale, units.width * scale, units.height * scale};
}

Color Element::Brush::Shaded(Color colour) const {
    // Alpha stays, so shading darkens a colour without making it more transparent.
    return {colour.r * shade, colour.g * shade, colour.b * shade, colour.a};
}

Rect Element::rect() const {
    // An element without a parent is placed in an empty rectangle at the origin, unless it
    // overrides rect() as the canvas does.
    return parent_ ? parent_->PlaceChild(*this) : layout.Within({});
}

void Element::Draw(Brush brush) {
    for (const auto& child : children_) {
        if (child->active) child->Draw(brush);
    }
}

void Element::Adopt(std::unique_ptr<Element> child, const Layout& where) {
    // Replaces any layout that the child's constructor may have set.
    child->layout = where;
    child->parent_ = this;
    children_.push_back(std::move(child));
}

}  // namespace engine::ui
