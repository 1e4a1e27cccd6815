// Describes a developer panel and its pages for a scene. Creating the panel at start-up is switched off, so
// the component only carries the description.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"
#include "support/devpanel/control_panel_settings.h"

class ControlPanelCreator : public engine::Component {
public:
    struct SystemControlPanel {
        std::string Name;
        // Adds the page's component to the node of that name.
        std::function<void(engine::Node&)> Panel;
    };

    ControlPanelCreator() : Component(engine::StepPhase::Never) {}

    float delay = 1;
    engine::Event<> OnShow, OnHide, OnChangePage;
    std::optional<ControlPanelSettings> settings;
    std::vector<SystemControlPanel> systemControlPanels;
};
