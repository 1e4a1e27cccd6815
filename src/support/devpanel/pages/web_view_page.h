// Opens any address in the in-app browser.
#pragma once

#include <string>

#include "engine/component.h"
#include "support/devpanel/control_panel_drawer.h"

class WebViewControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    void Draw(const engine::Rect& rect) override;

    std::string url = "https://example.com/";
};
