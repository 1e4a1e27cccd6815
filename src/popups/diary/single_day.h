// The diary's page for one day: the box of its themed crossword, above its medal. The start menu borrows the
// box for today's crossword.
#pragma once

#include <string>

#include "toolkit/build.h"

namespace Popup {

struct SingleDayState {
    // The parent of the crossword box and of the medal panel.
    NuiButton* diarybackButton = nullptr;
    NuiPicture* diaryDTCBackground = nullptr;
    NuiButton* diaryDTCXButton = nullptr;
    NuiButton* diaryDTCButton = nullptr;
    NuiText* diaryDTCButtontitletext = nullptr;
    NuiFlowingText* diaryDTCButtonblurbtext = nullptr;
    NuiText* diaryDTCButtoncosttext = nullptr;

    // The crossword in the box, or -1.
    int dtcpuzzleindex = -1;
    std::string dtctitlestrong;
    std::string dtcblurbstrong;
};

void BuildSingleDayPage();
// Days count from 0, in the displayed month; Monday is 0.
void ShowSinglePageDiary(int dayofweek, int daynumber);
void WorkOutDTCBoxInfo(int dayofweek, int daynumber);
// Shows the box alone, filled for today.
void ShowTodaysDTCBox();

}  // namespace Popup

namespace Popup2 {

// A tap on a day of the month view.
void DiaryButtonPressed(int day);

}  // namespace Popup2
