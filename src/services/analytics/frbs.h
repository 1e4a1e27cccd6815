// The start-up of the analytics, crash-reporting and remote-configuration service, decided once per run.
#pragma once

#include "services/module.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class Frbs : public services::Module<Frbs>, public IControlPanelDrawer {
public:
    struct App {
        static inline const DevLogger DL{"Frbs.App"};
        // The dependency check has not answered yet.
        static inline bool IsInitialising = true;
        // The service may be used.
        static inline bool IsInitialised = false;

        // Run before the first scene loads.
        static void Initialise();
    };

    bool IsInitialising() const { return App::IsInitialising; }
    bool IsInitialised() const { return App::IsInitialised; }

    void Draw(const engine::Rect& rect) override;
};
