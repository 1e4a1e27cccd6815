/*
 * Keeps all canvases in one list sorted by order, and turns touches, the wheel and the back key
 * into scrolling and events. Painting an active canvas first handles its input, provided no canvas
 * above holds a capture, and then draws it. A press remembers the button and the scroll area under
 * the finger when it went down, and the later touches of that finger act on those two alone. Event
 * handlers are posted to the application instead of being called from here.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/clock.h"

namespace engine::ui {
namespace {

// In canvas units.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 80;

// From the bottom one to the top one. Never destroyed, since canvases may be held by static objects.
std::vector<Canvas*>& Canvases() {
    // Made on first use, so a static canvas in another source file can register whatever the order
    // of initialization.
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

// Visits the active elements of a type in drawing order, each with the part of it that is not scrolled away.
template <typename T, typename Visit>
void ForEachShown(const Element& parent, Rect clip, const Visit& visit) {
    for (const auto& child : parent.children()) {
        if (!child->active) continue;
        const Rect whole = child->rect();
        // The overlap of two rectangles: a window from y 100 to 300 and a button from 280 to 340
        // leave 280 to 300. Without an overlap the width or height is not positive, and the
        // element is not visited.
        const Vec2 corner(std::max(whole.x, clip.x), std::max(whole.y, clip.y));
        const Rect shown{corner.x, corner.y, std::min(whole.xMax(), clip.xMax()) - corner.x,
                         std::min(whole.yMax(), clip.yMax()) - corner.y};
        auto* match = dynamic_cast<T*>(child.get());
        if (match && shown.width > 0 && shown.height > 0) visit(*match, shown);
        // Only a scroll area narrows the clip, and `shown` is already cut by the areas around it,
        // so nested areas intersect. A child that sticks out of any other parent still counts.
        ForEachShown<T>(*child, dynamic_cast<ScrollArea*>(child.get()) ? shown : clip, visit);
    }
}

template <typename T>
T* TopmostAt(const Canvas& canvas, Vec2 point) {
    // Visits follow the drawing order, so the last match is the one on top.
    T* topmost = nullptr;
    ForEachShown<T>(canvas, canvas.rect(), [&](T& element, const Rect& shown) {
        if (shown.Contains(point)) topmost = &element;
    });
    return topmost;
}

// Handlers run outside the painting of the overlays, where they may make and destroy canvases.
void RaiseNextFrame(const Element& owner, const Event<>& event) {
    // The event is captured by reference, so it must be a member of `owner`, whose lifetime is
    // checked before the event is touched.
    application::Post([alive = owner.lifetime(), &event] {
        if (!alive.expired()) event.Raise();
    });
}

}  // namespace

Canvas::Canvas(const CanvasOptions& options) : Overlay(options.order), options_(options) {
    active = false;
    // Inserting before the first higher order keeps the list sorted and puts the new canvas above
    // those of equal order. TakesInput relies on this.
    const auto above =
        std::ranges::find_if(Canvases(), [this](const Canvas* other) { return other->order() > order(); });
    Canvases().insert(above, this);
}

Canvas::~Canvas() {
    std::erase(Canvases(), this);
}

void Canvas::SetActive(bool on) {
    if (on == active) return;
    active = on;
    activatedInFrame_ = FrameCount();
    // A press must not survive hiding or showing the page, or its button would stay held.
    EndPress();
    capture_.reset();
    if (on && options_.modal) capture_.emplace();
}

Vec2 Canvas::pixelSize() const {
    return {screen::Width(), screen::Height()};
}

// The smaller ratio makes the reference size fit both ways. On 1440 by 3200 pixels, 720 by 1080
// gives 2 and about 2.96, so the scale is 2 and rect() is 720 by 1600 units.
float Canvas::scale() const {
    const Vec2 fit = pixelSize() / options_.referenceSize;
    return std::min(fit.x, fit.y);
}

Rect Canvas::rect() const {
    const Vec2 size = pixelSize() / scale();
    return {0, 0, size.x, size.y};
}

void Canvas::Paint(Painter& painter) {
    if (!active) return;
    // The key or touch that opened the page is not meant for it.
    if (TakesInput() && FrameCount() != activatedInFrame_) {
        HandleInput();
    } else {
        // A canvas that loses its input halfway through a press forgets it, so no click follows.
        EndPress();
    }
    Draw({.painter = painter, .scale = scale()});
}

bool Canvas::TakesInput() const {
    // Relies on the canvas being listed from its constructor to its destructor. Canvases above
    // that are not modal hold no capture and block nothing here.
    const auto self = std::ranges::find(Canvases(), this);
    return active && std::none_of(self + 1, Canvases().end(),
                                  [](const Canvas* above) { return above->capture_.has_value(); });
}

void Canvas::HandleInput() {
    if (options_.modal && input::KeyPressed(Key::Back)) RaiseNextFrame(*this, onBack);
    if (const float steps = input::WheelSteps(); steps != 0) {
        ForEachShown<ScrollArea>(*this, rect(), [steps](ScrollArea& area, const Rect&) {
            // The wheel moves each visible vertical area, wherever the pointer is. A positive step
            // goes towards the top: an offset of 120 becomes 40.
            if (area.vertical) area.ScrollTo(area.offset() - steps * kWheelStep);
        });
    }
    for (const Touch& touch : input::RawTouches()) {
        // One press at a time: other fingers are ignored until it ends. A press that hits nothing
        // is kept as well.
        if (!press_ && touch.phase == TouchPhase::Began) {
            const Vec2 point = touch.position / scale();
            press_ = {touch.fingerId, point, TopmostAt<Button>(*this, point),
                      TopmostAt<ScrollArea>(*this, point)};
        }
        if (press_ && press_->fingerId == touch.fingerId) Follow(touch);
    }
}

void Canvas::Follow(const Touch& touch) {
    const Vec2 point = touch.position / scale();
    if (press_->area && press_->area->vertical) {
        // Once set, dragging lasts until the press ends. Until then `last` stays at the starting
        // point, so slow movement adds up: from 500, a finger at 512 does not drag yet, while one
        // at 515 scrolls by the full 15.
        press_->dragging |= std::abs(point.y - press_->last.y) > kDragThreshold;
        if (press_->dragging) {
            press_->area->ScrollTo(press_->area->offset() + point.y - press_->last.y);
            press_->last = point;
        }
    }
    if (Button* button = press_->button.get()) {
        // Sliding off the button releases it and sliding back holds it again, but a drag rules out
        // the click for the rest of the press.
        button->held_ =
            button->interactable && !press_->dragging && TopmostAt<Button>(*this, point) == button;
        // Must come before EndPress, which clears `held_`.
        if (button->held_ && touch.phase == TouchPhase::Ended) RaiseNextFrame(*button, button->onClick);
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) EndPress();
}

void Canvas::EndPress() {
    if (press_ && press_->button) press_->button->held_ = false;
    press_.reset();
}

std::vector<ShownButton> ShownButtons() {
    std::vector<ShownButton> buttons;
    for (const Canvas* canvas : Canvases()) {
        if (!canvas->TakesInput()) continue;
        const float scale = canvas->scale();
        // The rectangle is cut to the visible part, so a half scrolled-away button reports only
        // what shows.
        ForEachShown<Button>(*canvas, canvas->rect(), [&](const Button& button, const Rect& shown) {
            if (!button.interactable) return;
            buttons.push_back(
                {.name = button.name,
                 .label = button.label ? button.label->text : "",
                 .pixels = {shown.x * scale, shown.y * scale, shown.width * scale, shown.height * scale}});
        });
    }
    return buttons;
}

bool IsModalShown() {
    return std::ranges::any_of(Canvases(), [](const Canvas* canvas) { return canvas->capture_.has_value(); });
}

}  // namespace engine::ui
