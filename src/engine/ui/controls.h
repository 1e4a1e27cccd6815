// The controls of the standard UI. For ready-made ones in the game's look, see look.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/ui/element.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Font;

// A tinted picture, or without a texture a plain rectangle.
class Image : public Element {
public:
    explicit Image(Color tint = kWhite, std::shared_ptr<Texture> picture = {})
        : colour(tint), texture(std::move(picture)) {}

    Color colour = kWhite;
    std::shared_ptr<Texture> texture;
    // Above 0, the corners keep this size in units and only the rest stretches. They are cut from the texture
    // at `sliceFraction` of its shorter side.
    float cornerSize = 0;
    float sliceFraction = 0.45f;

    void Draw(Brush brush) override;
};

enum class Align { Start, Centre, End };  // Start is the left or the top.

struct TextStyle {
    float fontSize = 30;
    Color colour = kBlack;
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
};

// UTF-8 text, wrapped at blanks and line feeds. Text that is too tall for its rectangle shrinks to fit.
class Text : public Element {
public:
    explicit Text(std::string content = {}, const TextStyle& look = {});

    std::string text;
    TextStyle style;

    // The height that the text needs at its present width, without shrinking.
    float PreferredHeight() const;

    void Draw(Brush brush) override;

private:
    struct Wrapped {
        std::string text;
        Vec2 box{0};
        float askedSize = 0;
        float fontSize = 0;
        std::vector<std::u16string> lines;
    };

    void Rewrap(Vec2 box);

    std::shared_ptr<const Font> font_;
    Wrapped wrapped_;
};

// Raises `onClick` at the start of the frame after a finger that went down on it was lifted on it, so a
// handler may remove the button or destroy its canvas.
class Button : public Image {
public:
    // Scripts find the button by its name. One that merely dismisses its page is called "close".
    explicit Button(std::string buttonName, Color tint = kWhite, std::shared_ptr<Texture> picture = {})
        : Image(tint, std::move(picture)), name(std::move(buttonName)) {}

    std::string name;
    Event<> onClick;
    bool interactable = true;
    Text* label = nullptr;  // One of its children, if it has a caption.

    void Draw(Brush brush) override;

private:
    friend class Canvas;
    bool held_ = false;
};

// Puts its children in cells, row by row from the top and centred across, whatever their own layout says.
class GridLayout : public Element {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 1;

protected:
    Rect PlaceChild(const Element& child) const override;
};

// Shows a part of `content()`, which is as wide as the area and scrolls vertically by dragging or the wheel.
class ScrollArea : public Element {
public:
    ScrollArea();

    bool vertical = true;

    Element& content() const { return *children().front(); }
    void SetContentHeight(float height) { content().layout.size.y = height; }

    // How far the content has moved up, kept within its ends.
    float offset() const;
    void ScrollTo(float offset);

    void Draw(Brush brush) override;

protected:
    Rect PlaceChild(const Element& child) const override;

private:
    float Overhang() const;

    float offset_ = 0;
};

}  // namespace engine::ui
