/*
 * Draws controls whose choices live in the page's fields between passes: each toolbar is given the
 * stored choice and its answer replaces it. Vibrate calls a platform service, while the other
 * buttons change a field or write a log line.
 */
#include "support/devpanel/pages/handheld_page.h"

#include "engine/log.h"
#include "platform/haptics.h"
#include "support/devpanel/cp.h"

namespace gui = engine::gui;

namespace {

// The order matters: the position in this list, less one, is the value kept in
// activityIndicatorStyle.
const std::string activityIndicatorStyleStrings[] = {"DontShow (-1)", "Large (0)", "InversedLarge (1)",
                                                     "Small (2)", "InversedSmall (3)"};
// Indexed by movieControlMode, so CancelOnInput must stay at 2, the value of kCancelOnInput. In
// the next list Fill must likewise stay at 3 for kFill.
const std::string movieControlModeStrings[] = {"Full", "Minimal", "CancelOnInput", "Hidden"};
const std::string movieScalingModeStrings[] = {"None", "AspectFit", "AspectFill", "Fill"};

gui::Size Half() {
    return CP::LO(0.49f, 0.05f);
}

gui::Size Wide() {
    return CP::LO(0.99f, 0.05f);
}

}  // namespace

void HandheldControlPanel::Draw(const engine::Rect&) {
    DrawActivityIndicator();
    DrawMovie();
    const gui::Row row;
    if (gui::Button("Vibrate", Half())) platform::Get<platform::Haptics>().Play(platform::HapticKind::Light);
    if (gui::Button("Clear shader cache", Half())) engine::LogInfo("There is no shader cache to clear");
}

void HandheldControlPanel::DrawActivityIndicator() {
    gui::Label(fmt::format("Activity indicator style=\"{}\"", activityIndicatorStyle), Half());
    // Styles start at -1 and toolbar positions at 0, hence the shift both ways: the initial -1
    // selects position 0, and picking "Small (2)" at position 3 stores 2.
    activityIndicatorStyle =
        gui::Toolbar(activityIndicatorStyle + 1, activityIndicatorStyleStrings, Wide()) - 1;
    const gui::Row row;
    if (CP::ButtonIf(!activityIndicatorOn, "Start activity indicator", Half())) activityIndicatorOn = true;
    if (CP::ButtonIf(activityIndicatorOn, "Stop activity indicator", Half())) activityIndicatorOn = false;
}

void HandheldControlPanel::DrawMovie() {
    gui::SetEnabled(!moviePath.empty());
    movieControlMode = gui::Toolbar(movieControlMode, movieControlModeStrings, Wide());
    movieScalingMode = gui::Toolbar(movieScalingMode, movieScalingModeStrings, Wide());
    // Enabled again before the path field, or a path once emptied could not be typed in again.
    gui::SetEnabled(true);
    gui::TextField(moviePath, Wide());

    const gui::Row row;
    gui::SetEnabled(!moviePath.empty());
    const std::string play =
        fmt::format("Play movie \"{}\"\n{} {}", moviePath, movieControlModeStrings[movieControlMode],
                    movieScalingModeStrings[movieScalingMode]);
    if (gui::Button(play, Half())) movieResult = "Failed";
    gui::Label(movieResult, Half());
    gui::SetEnabled(true);
}
