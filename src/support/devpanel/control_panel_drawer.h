// What a component implements to offer a page in the developer panel.
//
// The game never creates the panel, so nothing that a module needs in play may depend on these calls.
#pragma once

#include "engine/math.h"

enum class ControlPanelEvent { Show, Hide, ChangePage };

class IControlPanelDrawer {
public:
    // Called each time the panel registers the page, which it does again after a full scene load. A component
    // with an `Init()` of its own keeps the two apart by the tag.
    struct Page {};
    virtual void Init(Page) {}

    // Called on every GUI pass while the page is shown, inside a layout area on `rect`.
    virtual void Draw(const engine::Rect& rect) = 0;

protected:
    ~IControlPanelDrawer() = default;
};

// Heard by every registered page that implements it, shown or not.
class IControlPanelEventHandler {
public:
    virtual void OnEvent(ControlPanelEvent event) = 0;

protected:
    ~IControlPanelEventHandler() = default;
};
