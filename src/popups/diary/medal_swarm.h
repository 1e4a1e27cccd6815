// The month's medals fly as discs to the marker on the prize line, which counts them: one disc for bronze,
// two for silver and three for gold. The diary's controls wait until they have landed.
#pragma once

#include <array>

#include "toolkit/build.h"

namespace Popup {

inline constexpr int MAXMEDALSWARM = 100;

struct SwarmDisc {
    NuiMultiPicture* picture = nullptr;
    bool on = false;
    Vec2 start{0};
    float delay = 0;
    float progress = 0;
};

struct MedalSwarmState {
    std::array<SwarmDisc, MAXMEDALSWARM> medalswarm;
    int medalswarmhowmanylanded = 0;
    int howmanymedalswarmspritessetoff = 0;
};

void BuildMedalSwarm();
// Counts the current month from nothing. It must be the month on the first page.
void SwitchOnMedalSwarm();
// Adds one to the count, for a day (from 0) of the current month that has just been upgraded.
void SwitchOnASingleMedalSwarm(int day);
void UpdateMedalSwarm();
// Stops every disc, and enables the diary's controls.
void ResetMedalSwarm();

}  // namespace Popup
