// Shows what the engine knows of the hardware.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "support/devpanel/control_panel_drawer.h"

class SystemInfoControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    void Init(Page) override;
    void Draw(const engine::Rect& rect) override;

    // The heading on a line of its own, then the names in tab-separated rows.
    static std::string FormatList(std::string_view heading, std::span<const std::string_view> names,
                                  int columns);

private:
    std::string staticInfoString;
};
