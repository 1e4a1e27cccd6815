// The trophy collection: fifteen sets of three. Trophy t is element t % 3 of set t / 3.
#pragma once

#include <array>

#include "toolkit/build.h"

namespace Popup {

inline constexpr int kTrophiesPerSet = 3;
// Where the trophies of the open set stand.
inline constexpr Vec2 kTrophyPlaces[kTrophiesPerSet] = {{-170, 112}, {170, 112}, {0, -138}};

struct TrophySet {
    // The set's card, which carries its pictures.
    NuiButton* button = nullptr;
    NuiText* trophysetTitle = nullptr;
    std::array<NuiMultiPicture*, kTrophiesPerSet> trophies{};
    // The glow behind an owned trophy.
    std::array<NuiPicture*, kTrophiesPerSet> backgrounds{};
};

struct TrophyState {
    NuiContainer* trophyContainer = nullptr;
    std::array<TrophySet, 15> trophySet{};
    // Each stands in for a missing trophy of the open set, and offers it for sale.
    std::array<NuiButton*, kTrophiesPerSet> circleButton{};

    int whichTrophySet = 0;
    int trophytobuy = 0;
    // The next set page celebrates a completed set.
    bool setSpecialBackgroundFlag = false;
};

void BuildTrophyCircles();
void BuildTrophySets();
void ResetTrophies();

// The list of all sets: its places, and its small pictures.
void setTrophyStartPosAndScale();
void setTrophySmall();
// Large pictures, with a glow behind each owned trophy that is on show.
void setTrophyColours();

// The player owns every trophy of the set in which one was last gained.
bool IsLastTrophysSetComplete();
void seeIfSetSpecialBackgroundFlag();

}  // namespace Popup
