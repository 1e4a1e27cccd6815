/*
 * Collects the scene's controls, picks the best match for an id and works out where a control
 * appears in pixels. FindShownControl ranks its candidates through IsOnScreen, which rests on
 * ScreenPosition.
 */
#include "toolkit/live_controls.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/scenes.h"
#include "toolkit/drawing/nui_control_renderer.h"
#include "toolkit/drawing/sprite.h"

namespace Nui {
namespace {

Vec2 ScreenSize() {
    return {engine::screen::Width(), engine::screen::Height()};
}

Vec2 FromTouchSpace(Vec2 point) {
    // Touch space has its origin mid-screen. With an orthoSize of 20 by 10 and a screen of 1000 by
    // 500, (5, 0) becomes (0.75, 0.5) and then pixel (750, 250).
    return (point / TouchBox::orthoSize() + 0.5f) * ScreenSize();
}

}  // namespace

std::vector<NuiBaseControl*> LiveControls() {
    std::vector<NuiBaseControl*> controls = engine::scenes::FindAll<NuiBaseControl>();
    std::ranges::sort(controls, {}, &NuiBaseControl::instanceId);
    return controls;
}

NuiBaseControl* FindShownControl(std::string_view id) {
    std::vector<NuiBaseControl*> shown = LiveControls();
    std::erase_if(shown,
                  [id](const NuiBaseControl* control) { return control->hidden() || control->id() != id; });
    const auto merit = [](const NuiBaseControl* control) {
        return std::pair(control->touchable(), IsOnScreen(*control));
    };
    // Pairs compare touchability first. max_element returns the first of equals, so a tie goes to
    // the lowest instanceId.
    return shown.empty() ? nullptr : *std::ranges::max_element(shown, {}, merit);
}

Vec2 ScreenPosition(const NuiBaseControl& control) {
    if (control.touchable()) return FromTouchSpace(control.touchBoxes().front().rect().centre());
    const std::optional<Rect> bounds = SpriteExtensions::GetShownRect(control.sprites());
    const Vec2 middle = bounds ? bounds->centre() : control.position();
    const NuiControlRenderer* layer = control.controlRenderer();
    return layer ? layer->renderingCamera()->camera().WorldToScreen(middle) : FromTouchSpace(middle);
}

bool IsOnScreen(const NuiBaseControl& control) {
    return RectBetween({0, 0}, ScreenSize()).Contains(ScreenPosition(control));
}

}  // namespace Nui
