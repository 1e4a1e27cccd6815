// The switch between the puzzle view and the section map, and the buttons that lead out of either.
#pragma once

namespace Grid {

inline constexpr float kPuzzleView = 0;
inline constexpr float kMapView = 1;

struct View {
    // Follows its aim, usually within one frame.
    float viewMode = kPuzzleView;
    float viewModeAim = kPuzzleView;
    float oldviewMode = kPuzzleView;
    // Set in the frame of an arrival and in the next.
    bool viewModeChangedFlag = false;

    // The map has not been shown in this run.
    bool firsttimeonmap = false;
    // Skips the interstitial of the next return to the map.
    bool suppressChartboostThisTime = false;
};

// Moves the view towards its aim and eases the map's zoom; called in every frame.
void DealWithToggleViewMode();
void setViewMode(float mode, float modeaim);
// Shows the toggle button when the state of the puzzle calls for it, and hides it otherwise.
void startNavButtons();

// The two buttons' whole actions, haptic included.
void OnTogglePressed();
void OnNextPuzzlePressed();
// Asks for the start menu, and drops whatever popup is up.
void LeaveForStartMenu();

}  // namespace Grid
