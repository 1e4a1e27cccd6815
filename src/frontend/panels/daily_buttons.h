// The row of daily puzzles under the strip: the themed crossword, the fact of the day and missing letters.
#pragma once

#include "toolkit/build.h"

namespace FrontEnd {

struct DailyButtonState {
    NuiButton* DTCButton = nullptr;
    NuiText* DTCButtonText = nullptr;
    NuiPicture* DTCPulse = nullptr;
    NuiButton* FactOfTheDayButton = nullptr;
    NuiText* FactOfTheDayNextText = nullptr;
    NuiPicture* FactOfTheDayPulse = nullptr;
    NuiButton* MissingLettersButton = nullptr;
    NuiText* MissingLettersNextText = nullptr;
    NuiPicture* MissingLettersPulse = nullptr;

    // The message box is counting down to the next fact.
    bool FOTDButtonPressedFlag = false;
};

void CreateDailyButtons();
void ShowDailyButtons();
// Captions, pulses and places, of the suggestions and streak buttons too. A new player sees none of the row.
void UpdateDailyButtons();

}  // namespace FrontEnd
