// Layout for developer pages, in fractions of the page. The forms without a rectangle need the panel to
// exist.
#pragma once

#include <string>

#include "engine/gui/gui.h"
#include "engine/json_fwd.h"

namespace CP {

inline constexpr engine::Color kYellow = engine::Color::FromBytes(255, 235, 4);

// A fraction of 0 leaves that dimension to the layout.
engine::gui::Size LO(float w, float h);
engine::gui::Size LO(float w, float h, const engine::Rect& r);

float PW(float w);
float PW(float w, const engine::Rect& r);
float PH(float h);
float PH(float h, const engine::Rect& r);

// A font size as a fraction of the screen's height.
int FontSize(float fraction);

// A button that is enabled on a condition. Leaves the GUI enabled.
bool ButtonIf(bool enabled, std::string_view text, engine::gui::Size size);

// For reading, not for parsing back: escaped quotes lose their backslash. Pass enumerations by name.
std::string ObjectToJson(const engine::OrderedJson& object, bool pretty);

}  // namespace CP
