// ALM's page in the developer panel, for trying its operations by hand.
#pragma once

#include "ads/mediation/alm.h"
#include "support/devpanel/control_panel_scroll_view.h"

class ALMPage {
public:
    enum class CPMode { Banner, MRec, Interstitial, Rewarded, CMP };

    explicit ALMPage(ALM& module) : alm(module) {}

    void Draw();

    ControlPanelScrollView scrollView;

private:
    void DrawStartUp();
    void DrawModes();
    void DrawBanner();
    void DrawMRec();
    void DrawFullScreen(FullScreenBank& bank, std::string_view showingLabel);
    void DrawConsent();

    ALM& alm;
    CPMode mode = CPMode::Banner;
    int mrecX = 0;
    int mrecY = 0;
};
