// The button of a timed event. It appears, with a lock, shortly before the event and stays a while after it.
#pragma once

#include "toolkit/build.h"

namespace FrontEnd {

struct EventButtonState {
    NuiButton* CrosswordClimberButton = nullptr;
    NuiText* CrosswordClimberButtonText = nullptr;
    NuiPicture* CrosswordClimberButtonLock = nullptr;
    NuiButton* JigsawButton = nullptr;
    NuiText* JigsawButtonText = nullptr;
    NuiPicture* JigsawButtonLock = nullptr;
    NuiButton* ThreeJigsawButton = nullptr;
    NuiText* ThreeJigsawButtonText = nullptr;
    NuiPicture* ThreeJigsawButtonLock = nullptr;

    // In this run of the game.
    bool explained3jigsaws = false;
};

void CreateEventButtons();
// Unless told to hide, these show the button of the current event. The first hides all three to begin with.
void DealWithMainMenuEventButtons(bool hide);
void DealWithMainMenuThreeJigsawEventButtons(bool hide);
void UpdateEventButtons();

}  // namespace FrontEnd
