/*
 * Lets a developer type a window size and apply it, above two boxes of key=value text. Init copies
 * the screen's size into the fields, which from then on hold what is typed, while both boxes are
 * built anew in each Draw, so they follow a resize that the fields do not.
 */
#include "support/devpanel/pages/device_page.h"

#include "engine/application.h"
#include "support/devpanel/control_panel.h"
#include "support/devpanel/cp.h"
#include "support/devpanel/pages/fact_sheet.h"

namespace gui = engine::gui;
namespace screen = engine::screen;

namespace {

std::string ScreenFacts() {
    FactSheet facts{"[Screen]\n"};
    facts.Add("width", screen::Width());
    facts.Add("height", screen::Height());
    facts.Add("dpi", screen::Dpi());
    // The comparison is strict, so a square window counts as Portrait: 1920x1080 gives
    // LandscapeLeft, 1080x1080 gives Portrait.
    facts.Add("orientation", screen::Width() > screen::Height() ? "LandscapeLeft" : "Portrait");
    // The layout is fixed at start-up.
    for (const char* side : {"LandscapeLeft", "LandscapeRight", "Portrait", "PortraitUpsideDown"}) {
        facts.Add(fmt::format("autorotateTo{}", side), false);
    }
    return facts.text;
}

// The engine reads no accelerometer, and takes the mouse for a finger.
std::string InputFacts() {
    FactSheet facts{"[Input]\n"};
    facts.Add("acceleration", "(0.00, 0.00, 0.00)");
    facts.Add("accelerationEventCount", 0);
    facts.Add("touchCount", engine::input::RawTouches().size());
    facts.Add("touchSupported", true);
    return facts.text;
}

}  // namespace

void DeviceControlPanel::Init(Page) {
    // Without these two reads the fields would start at 0, which the condition on the resize
    // button refuses until both hold a positive number.
    width = screen::Width();
    height = screen::Height();
}

void DeviceControlPanel::Draw(const engine::Rect&) {
    const gui::Size line = CP::LO(1, 0.05f);
    gui::IntField(width, line);
    gui::IntField(height, line);
    if (CP::ButtonIf(width > 0 && height > 0, fmt::format("Set resolution to\n{}x{}", width, height), line)) {
        ControlPanel::Instance->Hide();
        screen::ResizeWindow(width, height, true);
    }
    gui::Box(ScreenFacts(), CP::LO(0.99f, 0.25f));
    gui::Box(InputFacts(), CP::LO(0.99f, 0.15f));
}
