// The icons of the menu rows, and the badges that mark a row's price or sale.
#pragma once

#include <array>

#include "popups/frame/layout.h"
#include "toolkit/build.h"

namespace Popup {

struct BadgeControls {
    NuiPicture* PauseIconStore = nullptr;
    NuiPicture* PauseIconProgress = nullptr;
    NuiPicture* PauseIconDailyRewards = nullptr;
    NuiPicture* PauseIconStoreCoins = nullptr;
    NuiPicture* PauseIconStoreTokens = nullptr;
    NuiPicture* PauseIconStoreSpecials = nullptr;
    NuiButton* iosAchievement = nullptr;

    // Frame 0 is a rosette, frame 1 a tick.
    std::array<NuiMultiPicture*, 5> priceLabelPicture{};
    std::array<NuiFlowingText*, 5> priceLabelText{};
    std::array<NuiMultiPicture*, 5> saleLabelPicture{};
    std::array<NuiFlowingText*, 5> saleLabelText{};
};

void BuildMenuIcons();
void BuildBadges();
void ResetIconsAndBadges();
void RockSaleBadges();
// Shows a row's price badge as the tick of something owned.
void ShowTick(int row, const Look& look);

}  // namespace Popup
