// Works the developer pages by taps, finding each element by its text.
#pragma once

#include "engine/application.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "harness/engine_test.h"
#include "platform/device.h"
#include "support/devpanel/control_panel.h"
#include "support/devpanel/open_page.h"

// Drives the developer pages in a test as a finger would: a page is opened, elements are looked up
// by a piece of their text, and taps go to points worked out from their rectangles. The fixture's
// constructor installs a device with fixed answers, so pages that ask for it see the same values
// on each run. Opening and typing step some frames before they return, while a lookup reads only
// what is shown at that moment.
struct TestDevice : platform::Device {
    std::string PackageId() const override { return "test.package"; }
    platform::InstallMode GetInstallMode() const override { return platform::InstallMode::Adhoc; }
    std::string InstallerName() const override { return "test.store"; }
    bool IsDebugBuild() const override { return true; }
    std::string Region() const override { return "GB"; }
    void RequestAdvertisingId(AdvertisingIdCallback callback) override {
        // The lambda copies the callback, because the parameter is gone once this call returns.
        engine::application::Post([callback] { callback("0000-1111", false, ""); });
    }
};

class PanelTest : public EngineTest {
protected:
    PanelTest() { platform::Install<platform::Device, TestDevice>(); }

    void Open(std::string_view page) {
        OpenControlPanelPage(page);
        Step(5);
    }

    // The first element on screen whose text contains `part`, or null.
    static const engine::gui::Element* Find(std::string_view part) {
        for (const engine::gui::Element& element : engine::gui::ShownElements()) {
            if (element.text.find(part) != std::string::npos) return &element;
        }
        return nullptr;
    }

    static engine::Rect RectOf(std::string_view part) {
        if (const engine::gui::Element* element = Find(part)) return element->rect;
        // Throwing stops the test with the missing text named, where a null would be followed.
        throw std::runtime_error("Not on screen: " + std::string(part));
    }

    // Rectangles and taps count y from opposite edges: on a screen 1000 high, y = 200 is tapped at
    // 800.
    void TapAt(float x, float y) { Tap({x, engine::screen::Height() - y}); }

    // Near the right edge, which in a text field is behind the text.
    void Press(std::string_view part) {
        const engine::Rect rect = RectOf(part);
        TapAt(rect.x + rect.width * 0.8f, rect.centre().y);
    }

    void PressInRowOf(std::string_view row, std::string_view button) {
        // The column comes from the first element that matches the button's text, which may stand
        // in another row, so the buttons must line up in a column.
        TapAt(RectOf(button).centre().x, RectOf(row).centre().y);
    }

    void Type(std::string_view text) {
        engine::input::QueueText(text);
        Step(2);
    }
};
