// Shows facts about the running program, and offers switches for it.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "support/devpanel/control_panel_drawer.h"

class ApplicationControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    ~ApplicationControlPanel() override;

    void Init(Page) override;
    void Draw(const engine::Rect& rect) override;

private:
    std::string LiveInfo() const;
    void DrawActions();
    void DrawLoadingPriorities();

    std::string staticInfoString;
    std::string url = "https://example.com/";
    std::string advertisingId;
    bool trackingEnabled = false;
    std::string advertisingIdError;
    std::string deepLinkActivated;
    engine::Subscription deepLinks = 0;

    // The desktop engine has neither a console nor loading priorities: the choices are only kept and shown.
    bool developerConsole = false;
    std::string backgroundLoadingPriority = "BelowNormal";
};
