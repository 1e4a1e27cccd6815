// Finding controls from outside, for scripts and tests. These walk the whole scene: not for use in each
// frame.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/controls/nui_base_control.h"

namespace Nui {

// In the order they were made.
std::vector<NuiBaseControl*> LiveControls();

// The first shown control with that id, or null. One that can be touched now comes first, and then one whose
// middle is on the screen.
NuiBaseControl* FindShownControl(std::string_view id);

// The middle of a control as of its last Sync, in screen pixels from the bottom-left corner: that of its
// touch rectangle when it is touchable, else of its sprites, else its position.
Vec2 ScreenPosition(const NuiBaseControl& control);
bool IsOnScreen(const NuiBaseControl& control);

}  // namespace Nui
