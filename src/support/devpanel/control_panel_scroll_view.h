// A scrolling text log for a developer page. It may be written to whether or not a panel exists.
#pragma once

#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/math.h"

class ControlPanelScrollView {
public:
    explicit ControlPanelScrollView(std::string tag = {}) : tag(std::move(tag)) {}

    // The old text stays on screen until the next write.
    void Clear() { builder.clear(); }
    void Write(std::string_view text);
    void WriteLine(std::string_view text);
    // Puts the time of day before the line. The type does not show.
    void Log(std::string_view text, engine::LogType type);

    // Takes the rest of the page.
    void Draw();

private:
    engine::Vec2 scroll{0};
    std::string builder;
    std::string builderString;
    std::string tag;
};
