// The way into the developer panel for tools and tests.
#pragma once

#include <string_view>

// Creates the panel and the library's own pages when they are missing, and shows the page whose class or node
// has that name, in any case and with or without "ControlPanel" at its end ("DebugLog", "ALM"). An empty name
// shows the list of pages. The panel is on screen after three more frames at most.
//
// Throws std::invalid_argument, naming the pages that exist, for any other name.
void OpenControlPanelPage(std::string_view name);
