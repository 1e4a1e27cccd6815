/*
 * Gathers log text in builder and copies it to builderString, the string that Draw shows. The
 * other writing methods go through Write, so the copy is kept up in one place.
 */
#include "support/devpanel/control_panel_scroll_view.h"

#include "engine/clock.h"
#include "support/devpanel/cp.h"

void ControlPanelScrollView::Write(std::string_view text) {
    // The append returns the whole builder, so the shown text is replaced in full.
    builderString = builder.append(text);
}

void ControlPanelScrollView::WriteLine(std::string_view text) {
    Write(fmt::format("{}\n", text));
}

void ControlPanelScrollView::Log(std::string_view text, engine::LogType) {
    Write(fmt::format("[{}] {}\n", engine::Now().Format("HH:mm:ss.fff"), text));
}

void ControlPanelScrollView::Draw() {
    const engine::gui::ScrollView view(scroll, CP::LO(1, 0));
    engine::gui::Label(builderString, CP::LO(1, 0));
}
