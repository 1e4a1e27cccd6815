// TJ's page in the developer panel, for trying its operations by hand.
#pragma once

#include "ads/offerwall/tj.h"
#include "support/devpanel/control_panel_scroll_view.h"

class TJPage {
public:
    explicit TJPage(TJ& module);

    void Draw();

    ControlPanelScrollView cpScrollView;

private:
    void DrawState();
    void DrawPlacement();
    void DrawCurrency();

    TJ& tj;
    std::string cpPlacement;
    std::string cpCurrencyToSpend;
    engine::Subscriptions subscriptions;
};
