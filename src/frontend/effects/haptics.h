// Haptic feedback for every screen. Nothing here has any effect while the player has vibration off.
#pragma once

#include "toolkit/build.h"

namespace FrontEnd {

struct HapticsState {
    // Seconds of vibration still to run.
    float VibrateTime = 0;
    NuiPicture* VibrationIndicatorPicture = nullptr;
};

void VibrateForButtonPress();
void VibrateForTreasureChestRattle();
void VibrateForSingleSquare();
// Also plays the landing sound.
void VibrateForCoinOrTokenRewardLanding();
void VibrateForStreakAdvance();
void VibrateForPuzzleSolved();
void VibrateForBeatPackConfettiExplosion();

void VibrateAsAppropriate();

}  // namespace FrontEnd
