// The player's settings and one-time flags. Saved yes/no values are the integers 0 and 1.
#pragma once

#include <array>

#include "progress/saving.h"

namespace PlayerProgress {

inline constexpr int VisualStyleCount = 6;
inline constexpr int FullVolume = 1000;

inline int visualstyle = 0;
inline int hintson = 0;
inline int vibrationon = 0;
inline bool AllowVibration = false;
// The saved form of the volumes in sessionState, in thousandths.
inline int MusicVol = 0;
inline int SFXVol = 0;

inline int touchedhintorgoldengrid = 0;
inline int touchedpausebutton = 0;
inline int touchedprogressbutton = 0;
inline int touchedtimebutton = 0;
inline int givenfreecoinsflag = 0;
inline int likedonfacebook = 0;
inline int followedontwitter = 0;
inline int EverythingOpen = 0;

inline int ratethisapptimer = 0;
inline int howmanysectionsbeforeratethisapp = 0;
// Never ask for a rating again: one general flag and one for each release. Only the newest is obeyed.
inline int NoMoreRateThisApp = 0, NoMoreRateThisAppv3point6 = 0, NoMoreRateThisAppv3point7 = 0,
           NoMoreRateThisAppv3point8 = 0, NoMoreRateThisAppv3point9 = 0, NoMoreRateThisAppv4point0 = 0,
           NoMoreRateThisAppv4point1 = 0, NoMoreRateThisAppv4point2 = 0, NoMoreRateThisAppv4point3 = 0,
           NoMoreRateThisAppv4point4 = 0, NoMoreRateThisAppv4point6 = 0, NoMoreRateThisAppv4point7 = 0,
           NoMoreRateThisAppv4point8 = 0;

void Setvisualstyle(int style);
// Switching it on gives one vibration.
void Setvibrationon(int onoff);
// Clears the setting when the configuration does not allow vibration.
bool Getvibrationon();
void SetNoMoreRateThisApp();

// The writer takes the volumes from sessionState.
inline void SetMusicAndSfxVolume() {
    SetNeedToSave(SAVESETTINGS);
}
inline void Sethintson(int onoff) {
    StoreSetting(hintson, onoff);
}
inline void Settouchedhintorgoldengrid() {
    StoreSetting(touchedhintorgoldengrid, 1);
}
inline void Settouchedpausebutton() {
    StoreSetting(touchedpausebutton, 1);
}
inline void Settouchedprogressbutton() {
    StoreSetting(touchedprogressbutton, 1);
}
inline void Settouchedtimebutton() {
    StoreSetting(touchedtimebutton, 1);
}
inline void Setgivenfreecoinsflag() {
    StoreSetting(givenfreecoinsflag, 1);
}

}  // namespace PlayerProgress
