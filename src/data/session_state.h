// Values of the running game that player progress saves, restores or consults. The game controller and the
// tutorials own this state and use it directly.
#pragma once

#include <array>

struct SessionState {
    // 0 to 1.
    float musicVolume = 1;
    float sfxVolume = 1;
    // Seconds since the game started at the last advert; 0 when there has been none.
    float timeoflastad = 0;
    std::array<int, 20> lessonUserData{};
};

inline SessionState sessionState;
