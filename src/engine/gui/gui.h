// The immediate-mode GUI of the developer pages.
//
// A `Layer` runs one pass of its owner's drawing code in every frame. That code calls the functions below,
// which lay elements out from the top down, or from left to right inside a `Row`. Everything is in screen
// pixels from the top-left corner. Nothing is set up, and nothing costs anything, until the first pass.
//
// Scopes are objects, so that an exception in a page leaves nothing open:
//
//     gui::Row row;
//     gui::SetEnabled(loaded);
//     if (gui::Button("Show", {200, 40})) Show();
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/overlay.h"

namespace engine::gui {

// A dimension of 0 is left to the layout: the full width (in a row, the text's width) and the text's height.
// Text that is too big for a fixed size shrinks to fit.
struct Size {
    float width = 0;
    float height = 0;
};

enum class FontStyle { Normal, Bold, Italic };

struct Padding {
    float left = 6;
    float right = 6;
    float top = 3;
    float bottom = 3;
};

struct Style {
    int fontSize = 14;
    Color textColor = {1, 1, 1, 1};
    FontStyle fontStyle = FontStyle::Normal;
    bool wordWrap = true;
    Padding padding;
};

struct Skin {
    Style label, button, box, toggle, textField, textArea;
    float scrollBarWidth = 24;

    void SetFontSize(int size);
};

// Runs `draw` over the whole screen in every frame in which `isShown` holds. Each pass starts enabled and
// with the default skin; an exception is logged and ends only that pass.
class Layer : public Overlay {
public:
    Layer(int order, std::function<bool()> isShown, std::function<void()> draw);
    ~Layer() override;

    void Paint(Painter& painter) override;

private:
    class Backend;
    std::function<bool()> isShown_;
    std::function<void()> draw_;
    std::unique_ptr<Backend> backend_;
};

// The skin in use. Change or replace it at will: changes last until the pass ends.
Skin& CurrentSkin();

// Disabled elements are dimmed and ignore input.
void SetEnabled(bool enabled);

// Multiplies the colour of all text.
void SetContentColor(Color color);
Color ContentColor();

// Lays out the elements made during its life side by side. Rows do not nest.
class Row {
public:
    Row();
    Row(const Row&) = delete;
    ~Row();
};

// Lays out and clips the elements made during its life in a rectangle of the screen.
class Area {
public:
    explicit Area(const Rect& rect);
    Area(const Area&) = delete;
    ~Area();
};

// A box whose elements scroll vertically. With no height it takes what is left of the area.
class ScrollView {
public:
    explicit ScrollView(Vec2& scroll, Size size = {});
    ScrollView(const ScrollView&) = delete;
    ~ScrollView();
};

void Space(float pixels);
void Line(float height, Color color);
void Label(std::string_view text, Size size = {});
void Label(std::string_view text, const Style& style, Size size = {});
void Box(std::string_view text, Size size = {});
void Box(const std::shared_ptr<Texture>& picture, Size size);

// True in the pass in which the finger is lifted from it.
bool Button(std::string_view text, Size size = {});

// These give the value after this pass's input. The size of a toolbar or grid is that of the whole.
bool Toggle(bool value, std::string_view text, Size size = {});
int Toolbar(int selected, std::span<const std::string> texts, Size size = {});
int SelectionGrid(int selected, std::span<const std::string> texts, int columns, Size size = {});

// These edit in place and give true after a change. A text area scrolls by itself and, with no height, takes
// what is left. In an integer field, text that is no number gives 0.
bool TextField(std::string& text, Size size = {});
bool TextArea(std::string& text, Size size = {});
bool IntField(int& value, Size size = {});

// Stretches a texture over a rectangle, outside the layout.
void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture);

// The height of a label of that width.
float TextHeight(std::string_view text, const Style& style, float width);

// What the latest pass showed, in order, so that scripts and tests can read a page and aim taps at it.
struct Element {
    std::string text;
    Rect rect;
    bool enabled = true;
};
const std::vector<Element>& ShownElements();

}  // namespace engine::gui
