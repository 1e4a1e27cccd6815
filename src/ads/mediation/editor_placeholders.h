// Components that mark in a scene where the advert views and the safe area would be. The game's carries none.
#pragma once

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
    void Start() override;

private:
    engine::ui::Element& element;
};
