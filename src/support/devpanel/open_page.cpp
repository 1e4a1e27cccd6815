/*
 * Opens the developer panel on a named page, creating the panel and adding library pages where
 * needed. The search has to follow the adding and come before the lookup, which reads the panel's
 * list of pages. The name is checked at once, and a routine then waits until the panel is ready
 * before showing it and changing the page.
 */
#include "support/devpanel/open_page.h"

#include <stdexcept>

#include "engine/scenes.h"
#include "engine/text.h"
#include "support/devpanel/control_panel.h"
#include "support/devpanel/pages/application_page.h"
#include "support/devpanel/pages/debug_log_page.h"
#include "support/devpanel/pages/device_page.h"
#include "support/devpanel/pages/handheld_page.h"
#include "support/devpanel/pages/persistent_data_page.h"
#include "support/devpanel/pages/system_info_page.h"
#include "support/devpanel/pages/web_request_page.h"
#include "support/devpanel/pages/web_view_page.h"

namespace {

template <typename Page>
void AddIfMissing(ControlPanel& panel, const char* nodeName) {
    // Looks for the page first, so that opening the panel again does not add a second one.
    if (!engine::scenes::Find<Page>()) engine::Node::Create(nodeName, &panel.node()).Add<Page>();
}

void AddLibraryPages(ControlPanel& panel) {
    AddIfMissing<ApplicationControlPanel>(panel, "Application");
    AddIfMissing<DebugLogControlPanel>(panel, "Debug log");
    AddIfMissing<DeviceControlPanel>(panel, "Device");
    AddIfMissing<HandheldControlPanel>(panel, "Handheld");
    AddIfMissing<PersistentDataControlPanel>(panel, "Persistent data");
    AddIfMissing<SystemInfoControlPanel>(panel, "System information");
    AddIfMissing<WebRequestControlPanel>(panel, "Web request");
    AddIfMissing<WebViewControlPanel>(panel, "Web view");
}

const ControlPanel::Drawer* FindPage(const ControlPanel& panel, const std::string& name) {
    // Null stands for the list of pages, which is also what ChangePage takes for it.
    if (name.empty()) return nullptr;
    std::string known;
    for (const auto& page : panel.drawers()) {
        if (!page->component) continue;
        // "debuglog" finds DebugLogControlPanel through the second test, and "web view" finds its
        // page through the node's name. The first match in the panel's order wins.
        if (engine::EqualsIgnoringCase(page->typeName, name) ||
            engine::EqualsIgnoringCase(page->typeName, name + "ControlPanel") ||
            engine::EqualsIgnoringCase(page->component->node().name(), name)) {
            return page.get();
        }
        known += " " + page->typeName;
    }
    throw std::invalid_argument("There is no developer page " + name + ". The pages are:" + known);
}

// Takes the name by value, because the routine goes on after the caller's text may be gone.
engine::Routine ShowWhenReady(ControlPanel* panel, std::string name) {
    while (!panel->isReady()) co_await engine::NextFrame();
    panel->Show();
    // Looks the page up again instead of keeping the earlier pointer, since the list may change
    // during the wait.
    panel->ChangePage(FindPage(*panel, name));
}

}  // namespace

void OpenControlPanelPage(std::string_view name) {
    ControlPanel& panel = ControlPanel::Instance ? *ControlPanel::Instance : ControlPanel::Create();
    AddLibraryPages(panel);
    panel.Search();
    // A wrong name is the caller's to hear of, not the routine's.
    FindPage(panel, std::string(name));
    panel.StartRoutine(ShowWhenReady(&panel, std::string(name)));
}
