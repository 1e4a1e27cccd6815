// The puzzle screen's buttons outside the grid, some of which the start menu borrows.
#pragma once

#include "toolkit/build.h"

namespace Grid {

struct ScreenButtons {
    NuiContainer* navButtonsContainer = nullptr;
    NuiButton* toggleButton = nullptr;
    NuiText* toggleLabel = nullptr;

    NuiButton* logo = nullptr;
    NuiButton* googleSignIn = nullptr;
    NuiButton* googleAchievements = nullptr;
    NuiText* likethistrythese = nullptr;
    NuiButton* likethisbutton = nullptr;
    NuiButton* PromoStreakFromFrontEnd = nullptr;
    NuiMultiPicture* PromoStreakFromFrontEndHundreds = nullptr;
    NuiMultiPicture* PromoStreakFromFrontEndTens = nullptr;
    NuiMultiPicture* PromoStreakFromFrontEndUnits = nullptr;

    float HUDBoxOffset = 0;
    NuiPicture* HudBar = nullptr;
    NuiButton* progressbackground = nullptr;
    NuiButton* Tokensbackground = nullptr;
    NuiButton* Coinsbackground = nullptr;
    NuiPicture* TokensIcon = nullptr;
    NuiPicture* CoinsIcon = nullptr;
    NuiButton* freetokensbutton = nullptr;
    NuiPicture* freeTokensIcon = nullptr;
    NuiFlowingText* getfreetokenstext = nullptr;

    // The fact of the day's backdrop, and its logo and two bars.
    NuiPicture* FOTDlogo = nullptr;
    NuiPicture* FOTDlogo2 = nullptr;
    NuiPicture* FOTDlogo3 = nullptr;
    NuiPicture* FOTDlogo4 = nullptr;

    // The prompt to rate the game came up on this return to the map.
    bool rateThisAppFlag = false;
};

// The last step of CreateGrid.
void CreateScreenButtons();

// The buttons under the map are smaller on a tablet.
float MapButtonScale();

}  // namespace Grid
