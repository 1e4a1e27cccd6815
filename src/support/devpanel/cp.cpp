/*
 * Turns fractions of a page or of the screen into pixels for developer pages, with a few helpers
 * for buttons and text. The forms without a rectangle fetch the panel's through PageRect, which
 * throws when there is no panel, and pass it to the forms that take one.
 */
#include "support/devpanel/cp.h"

#include "engine/application.h"
#include "engine/json.h"
#include "engine/text.h"
#include "support/devpanel/control_panel.h"

namespace CP {
namespace {

const engine::Rect& PageRect() {
    if (!ControlPanel::Instance) throw std::logic_error("A developer page is laid out without a panel");
    return ControlPanel::Instance->drawerRect();
}

}  // namespace

engine::gui::Size LO(float w, float h) {
    return LO(w, h, PageRect());
}

engine::gui::Size LO(float w, float h, const engine::Rect& r) {
    return {PW(w, r), PH(h, r)};
}

float PW(float w) {
    return PW(w, PageRect());
}

float PW(float w, const engine::Rect& r) {
    return r.width * w;
}

float PH(float h) {
    return PH(h, PageRect());
}

float PH(float h, const engine::Rect& r) {
    return r.height * h;
}

int FontSize(float fraction) {
    // On a screen 2000 pixels high, 0.01 gives 20.
    return engine::ToInt(engine::screen::Height() * fraction);
}

bool ButtonIf(bool enabled, std::string_view text, engine::gui::Size size) {
    engine::gui::SetEnabled(enabled);
    const bool pressed = engine::gui::Button(text, size);
    // The switch affects later controls too, so it must be turned back on before returning.
    engine::gui::SetEnabled(true);
    return pressed;
}

std::string ObjectToJson(const engine::OrderedJson& object, bool pretty) {
    return engine::ReplaceAll(engine::WriteJson(object, pretty), "\\\"", "\"");
}

}  // namespace CP
