/*
 * Applies settings whose change does more than store one value: a listener hears of a new visual
 * style or of vibration coming on, and one call raises the whole row of rating flags.
 */
#include "progress/settings.h"

#include "progress/listener.h"

namespace PlayerProgress {

void Setvisualstyle(int style) {
    StoreSetting(visualstyle, style);
    Listener().VisualStyleChanged(style);
}

void Setvibrationon(int onoff) {
    // Only a step from 0 to 1 vibrates; passing 1 again while it is on just stores it.
    if (onoff == 1 && vibrationon == 0) {
        vibrationon = 1;
        Listener().VibrateForButtonPress();
    }
    StoreSetting(vibrationon, onoff);
}

bool Getvibrationon() {
    // This getter also writes: a 1 cleared here stays 0 even if AllowVibration later becomes true,
    // until something sets it again.
    if (!AllowVibration) vibrationon = 0;
    return vibrationon == 1;
}

void SetNoMoreRateThisApp() {
    for (int* flag : {&NoMoreRateThisApp, &NoMoreRateThisAppv3point6, &NoMoreRateThisAppv3point7,
                      &NoMoreRateThisAppv3point8, &NoMoreRateThisAppv3point9, &NoMoreRateThisAppv4point0,
                      &NoMoreRateThisAppv4point1, &NoMoreRateThisAppv4point2, &NoMoreRateThisAppv4point3,
                      &NoMoreRateThisAppv4point4, &NoMoreRateThisAppv4point6, &NoMoreRateThisAppv4point7,
                      &NoMoreRateThisAppv4point8}) {
        StoreSetting(*flag, 1);
    }
}

}  // namespace PlayerProgress
