// Tries a phone's own facilities. Of these the desktop has only a stand-in for vibration: the activity
// indicator is a switch that shows nothing, a movie fails to play, and there is no shader cache to clear.
#pragma once

#include <string>

#include "engine/component.h"
#include "support/devpanel/control_panel_drawer.h"

class HandheldControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    void Draw(const engine::Rect& rect) override;

private:
    static constexpr int kCancelOnInput = 2;
    static constexpr int kFill = 3;

    void DrawActivityIndicator();
    void DrawMovie();

    std::string moviePath = "demoVid.mp4";
    bool activityIndicatorOn = false;
    int activityIndicatorStyle = -1;
    std::string movieResult;
    int movieControlMode = kCancelOnInput;
    int movieScalingMode = kFill;
};
