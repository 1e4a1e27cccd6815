// A day's medal, and the rainbow medals that raise a past day by one metal. Nothing is spent or stored until
// the upgrade's animation has finished.
#pragma once

#include <array>

#include "engine/date_time.h"
#include "toolkit/build.h"

namespace Popup {

struct MedalUpgradeState {
    NuiPicture* diarysingledaymedalbackground = nullptr;
    NuiPicture* diarysingledaymedallozenge = nullptr;
    NuiMultiPicture* diarysingledaymedal = nullptr;
    // The sum on the bar: this medal + a rainbow medal = the next.
    std::array<NuiMultiPicture*, 3> diarysingledayupgrademedal{};
    NuiFlowingText* diarysingledayupgradeformulatext = nullptr;
    NuiButton* diarysingledaymedalupgradebutton = nullptr;

    NuiButton* rainbowmedalsbutton = nullptr;
    NuiPicture* rainbowmedalspicture = nullptr;
    NuiText* rainbowmedalstext = nullptr;
    NuiPicture* rainbowmedalanimpicture = nullptr;
    // Explains how rainbow medals are won.
    NuiPicture* diaryupgradedaybox = nullptr;

    // The day (from 0) of the displayed month that the button would raise, or -1.
    int whichdatetoupgrade = -1;
    // Fixed at the press.
    engine::DateTime dateBeingUpgraded;
    // 0 while idle; an upgrade runs up to 2.
    float controlmedalupgradeanimation = 0;
};

void BuildMedalPanel();
void BuildRainbowMedals();
void ShowRainbowMedalCount(int count);
void UpdateMedalUpgradeAnimation();
// Puts the panel back at rest. An upgrade under way has no effect.
void StopMedalUpgrade();
// Within popupContainer.
Vec2 SingleDayMedalPosition();

}  // namespace Popup

namespace Popup2 {

// Fills the medal panel for a day (from 0) of the displayed month.
void DisplaySingleDayDiaryMedalUpgradePopup(int day);

}  // namespace Popup2
