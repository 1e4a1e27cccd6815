/*
 * Sets the element's anchors once, in Start, as fractions of the screen: 100 out of 2000 becomes
 * 0.05.
 */
#include "ads/mediation/editor_placeholders.h"

#include "engine/application.h"

void ALMEditorSafeArea::Start() {
    const engine::Rect safe = engine::screen::SafeArea();
    const engine::Vec2 screen(engine::screen::Width(), engine::screen::Height());
    element.layout.anchorMin = engine::Vec2(safe.x, safe.y) / screen;
    element.layout.anchorMax = engine::Vec2(safe.xMax(), safe.yMax()) / screen;
}
