// The root of a standard-UI page: it covers the screen, draws over the game and reads its own input.
//
// A canvas starts inactive. While a modal one is active, neither the game nor any canvas below it sees a
// touch or the back key. Hold a canvas by value in whatever owns the page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/input.h"
#include "engine/render/overlay.h"
#include "engine/ui/controls.h"

namespace engine::ui {

struct CanvasOptions {
    // Higher orders lie on top; among equal ones, the canvas made later does.
    int order = 100;
    bool modal = true;
    // The canvas is scaled so that a page of this size just fits the screen.
    Vec2 referenceSize{720, 1080};
};

// A button that a tap would reach now.
struct ShownButton {
    std::string name;
    std::string label;
    Rect pixels;  // From the bottom-left corner of the screen.
};

class Canvas final : public Element, private Overlay {
public:
    explicit Canvas(const CanvasOptions& options = {});
    ~Canvas() override;

    // Raised for the back key, as a button's click is, while this is the top modal canvas.
    Event<> onBack;

    bool isActive() const { return active; }
    void SetActive(bool on);

    Vec2 pixelSize() const;
    float scale() const;  // Pixels in a unit.
    Rect rect() const override;

private:
    friend std::vector<ShownButton> ShownButtons();
    friend bool IsModalShown();
    using Element::active;

    struct Press {
        int fingerId = 0;
        Vec2 last{0};  // Where it began, or where it has dragged the area to.
        Handle<Button> button;
        Handle<ScrollArea> area;
        bool dragging = false;
    };

    void Paint(Painter& painter) override;
    bool TakesInput() const;
    void HandleInput();
    void Follow(const Touch& touch);
    void EndPress();

    CanvasOptions options_;
    std::optional<input::Capture> capture_;
    std::optional<Press> press_;
    int activatedInFrame_ = 0;
};

// For scripts and tests, in drawing order.
std::vector<ShownButton> ShownButtons();
bool IsModalShown();

}  // namespace engine::ui
