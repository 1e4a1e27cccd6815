// Small pieces that the service modules' developer pages share.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "support/devpanel/control_panel.h"
#include "support/devpanel/cp.h"

namespace services::dev {

struct Command {
    std::string label;
    std::function<void()> run;
    bool enabled = true;
};

inline engine::gui::Size CellSize(std::size_t columns) {
    return CP::LO(0.96f / static_cast<float>(columns), 0.05f);
}

// Buttons in rows across the page.
inline void Buttons(std::size_t columns, const std::vector<Command>& commands) {
    for (std::size_t first = 0; first < commands.size(); first += columns) {
        const engine::gui::Row row;
        for (std::size_t i = first; i < std::min(first + columns, commands.size()); ++i) {
            if (CP::ButtonIf(commands[i].enabled, commands[i].label, CellSize(columns))) commands[i].run();
        }
    }
}

// Makes way for a page that covers the screen.
inline void HidePanel() {
    if (ControlPanel::Instance) ControlPanel::Instance->Hide();
}

inline std::string_view FlagText(std::optional<bool> flag) {
    return flag ? engine::BoolText(*flag) : "";
}

}  // namespace services::dev
