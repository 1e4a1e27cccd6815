// The game's place for setting up a developer panel. That step is switched off: no panel is made, and nothing
// subscribes the two handlers.
#pragma once

#include <optional>

#include "engine/component.h"
#include "support/devpanel/control_panel_settings.h"

class InitControlPanel : public engine::Component {
public:
    InitControlPanel() : Component(engine::StepPhase::Never) {}

    // These keep touches from the game's controls while a panel is open.
    static void OnShow();
    static void OnHide();

    std::optional<ControlPanelSettings> controlPanelSettings;
};
