// The settings page: volumes, the three switches and the visual style. Volumes apply at once and are stored
// when the page is left.
#pragma once

#include <array>

#include "toolkit/build.h"

namespace Popup {

struct volumeControls {
    NuiSlider* slider = nullptr;
    NuiPicture* backBar = nullptr;
    NuiPicture* slideBar = nullptr;
    NuiText* title = nullptr;
};

struct SettingsControls {
    NuiContainer* volumeContainer = nullptr;
    // Music, then effects.
    std::array<volumeControls, 2> volume{};

    std::array<NuiButton*, 6> styleButtons{};
    NuiPicture* styleTick = nullptr;

    // The rules beside the headings; 3a to 3d are the pieces between the switches' headings.
    NuiPicture* spacerAbar2 = nullptr;
    NuiPicture* spacerAbar3 = nullptr;
    NuiPicture* spacerAbar3a = nullptr;
    NuiPicture* spacerAbar3b = nullptr;
    NuiPicture* spacerAbar3c = nullptr;
    NuiPicture* spacerAbar3d = nullptr;
    NuiPicture* spacerAbar4 = nullptr;
};

void BuildSettingsControls();
void ResetSettingsControls();
void MoveStyleTick(int style);
// Sets both rows from the volumes in use.
void ShowVolumes();

void ToggleHints();
void ToggleVibration();
void ToggleTargetedAdverts();

}  // namespace Popup

namespace Popup2 {

// Opens the support pages, and tells them the player's balances.
void ShowFAQHelp();

}  // namespace Popup2
