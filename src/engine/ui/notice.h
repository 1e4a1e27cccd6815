// A page over everything else with a message and an "OK" button, named "close", that takes it away; the back
// key does too. It is how the engine itself tells the player something, such as that the saved game could not
// be read.
#pragma once

#include <string>

#include "engine/ui/canvas.h"

namespace engine::ui {

class Notice {
public:
    Notice(const std::string& title, const std::string& message);

    bool isShown() const { return canvas_.isActive(); }

private:
    Canvas canvas_;
};

}  // namespace engine::ui
