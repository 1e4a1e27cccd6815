// Sends a GET request to any address and shows the answer.
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/http.h"
#include "support/devpanel/control_panel_drawer.h"
#include "support/devpanel/control_panel_scroll_view.h"

class WebRequestControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    void Init(Page) override { scrollView = ControlPanelScrollView(); }
    void Draw(const engine::Rect& rect) override;

    std::string url = "https://example.com/location.json";

private:
    engine::Routine Get();
    void DrawStatus() const;

    ControlPanelScrollView scrollView;
    // Empty until the first GET. It outlives its routine so that the status row can go on showing
    // the answer, until the next GET replaces it.
    std::optional<engine::WebRequest> request;
    // Draw asks this before it lets another GET start.
    engine::RoutineHandle running;
};
