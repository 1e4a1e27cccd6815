// Components that mark in a scene where the advert views and the safe area would be. The game's carries none.
#pragma once

#include "engine/application.h"
#include "engine/node.h"
#include "engine/ui/element.h"

class ALMEditorView : public engine::Component {
public:
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
};

class ALMEditorBanner : public ALMEditorView {};
class ALMEditorMRec : public ALMEditorView {};

// Anchors an element to the screen's safe area.
class ALMEditorSafeArea : public engine::Component {
public:
    explicit ALMEditorSafeArea(engine::ui::Element& fitted) : element(fitted) {}

protected:
    void Start() override {
        const engine::Rect safe = engine::screen::SafeArea();
        const engine::Vec2 screen(engine::screen::Width(), engine::screen::Height());
        element.layout.anchorMin = engine::Vec2(safe.x, safe.y) / screen;
        element.layout.anchorMax = engine::Vec2(safe.xMax(), safe.yMax()) / screen;
    }

private:
    engine::ui::Element& element;
};
