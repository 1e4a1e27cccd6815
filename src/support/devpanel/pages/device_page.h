// Shows the state of the screen and the input, and changes the window's size.
#pragma once

#include "engine/component.h"
#include "support/devpanel/control_panel_drawer.h"

class DeviceControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    void Init(Page) override;
    void Draw(const engine::Rect& rect) override;

private:
    int width = 0;
    int height = 0;
};
