// The current month's medal target and its three prizes. A prize is paid and the month's level raised in one
// step, so a prize that is left before that is simply won again at the next visit.
#pragma once

#include "toolkit/build.h"

namespace Popup {

struct MonthlyPrizeState {
    NuiPicture* diaryprizeline = nullptr;
    NuiPicture* diaryprizeprogresscircle = nullptr;
    NuiText* diaryprizeprogresscircletext = nullptr;
    NuiPicture* diaryprize = nullptr;
    NuiText* diaryprizegoaltext = nullptr;

    // The prize is being shown.
    bool needtogiveamedalrunprize = false;
    bool givenmedalruntokens = false;
    // Tokens below 100, and coins from there on.
    int medalrunprizeamount = 0;
};

void BuildPrizeLine();
// A prize that is being shown carries on.
void StartMedalRunPrize();
// Chooses whichever currency the player is shorter of.
void CalculateMedalRunPrize();
// Every frame of the diary: the line follows the current month's page, and the prize plays.
void DealWithMedalRunPrize();
void ControlMedalRunPrize();
void StopMedalRunPrize();

}  // namespace Popup
