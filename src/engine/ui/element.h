// The standard UI: a tree of rectangles on a Canvas, for pages that lie over the whole game.
//
// Elements are measured in canvas units with y pointing up. They draw in the order they were added, each
// before its children. A parent owns its children, and all fields may be changed at any time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Painter;
}

namespace engine::ui {

// The anchors mark a region of the parent, as fractions of it. The element is `size` larger than that region,
// and its pivot lies `position` away from the same point of the region.
struct Layout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 size{0};

    Rect Within(const Rect& parent) const;
};

// The whole parent, less a margin.
Layout Fill(float margin = 0);
Layout Inset(float left, float top, float right, float bottom);
// A fixed size, `offset` from the parent's centre or from another of its points ({1, 1} is the top right).
Layout Centred(Vec2 size, Vec2 offset = Vec2(0));
Layout Pinned(Vec2 anchor, Vec2 size, Vec2 offset = Vec2(0));
// A strip across the parent, `gap` from its top or bottom edge.
Layout TopStrip(float gap, float height, float sideMargin = 0);
Layout BottomStrip(float gap, float height, float sideMargin = 0);

class Element : public Tracked {
public:
    virtual ~Element() = default;

    Layout layout;
    // An inactive element and its children are not drawn, take no input and fill no grid cell.
    bool active = true;

    template <typename T = Element, typename... Args>
    T& Add(const Layout& where, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        Adopt(std::move(child), where);
        return added;
    }
    void RemoveChildren() { children_.clear(); }

    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

    // Where the element is on its canvas.
    virtual Rect rect() const;

    // What the canvas hands down while it draws.
    struct Brush {
        Painter& painter;
        float scale = 1;  // Pixels in a unit.
        float shade = 1;  // Darkens a pressed or disabled button and what is on it.

        Rect ToPixels(const Rect& units) const;
        Color Shaded(Color colour) const;
    };
    // Draws the active children. An override draws its own look first.
    virtual void Draw(Brush brush);

protected:
    virtual Rect PlaceChild(const Element& child) const { return child.layout.Within(rect()); }

private:
    void Adopt(std::unique_ptr<Element> child, const Layout& where);

    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
};

}  // namespace engine::ui
