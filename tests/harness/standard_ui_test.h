// Works standard-UI pages by taps, finding each button by its name.
#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "harness/engine_test.h"

class StandardUiTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    static std::optional<engine::ui::ShownButton> Shown(std::string_view name) {
        for (const engine::ui::ShownButton& button : engine::ui::ShownButtons()) {
            if (button.name == name) return button;
        }
        return std::nullopt;
    }

    // Throws when no such button can be tapped.
    void TapButton(std::string_view name) { Tap(Shown(name).value().pixels.centre()); }
};
