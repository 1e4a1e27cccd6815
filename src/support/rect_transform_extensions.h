// Small helpers for the rectangles of the engine's standard UI.
#pragma once

#include "engine/application.h"
#include "engine/component.h"
#include "engine/ui/element.h"

namespace RectTransformExtensions {

inline void SetAnchoredPositionX(engine::ui::Layout& layout, float x) {
    layout.position.x = x;
}

}  // namespace RectTransformExtensions

// At its start, anchors an element to the safe area of the screen. The element's parent must fill the screen.
class EditorOverlaySafeArea : public engine::Component {
public:
    explicit EditorOverlaySafeArea(engine::ui::Element& element) : element_(&element) {}

protected:
    void Start() override {
        if (!element_) return;
        const engine::Rect safe = engine::screen::SafeArea();
        const engine::Vec2 screen(engine::screen::Width(), engine::screen::Height());
        element_->layout.anchorMin = engine::Vec2(safe.x, safe.y) / screen;
        element_->layout.anchorMax = engine::Vec2(safe.xMax(), safe.yMax()) / screen;
    }

private:
    engine::Handle<engine::ui::Element> element_;
};
