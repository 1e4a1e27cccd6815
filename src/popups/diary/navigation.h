// Turning the diary's months, by dragging or with the arrows, between January 2023 and the current month.
#pragma once

#include "popups/diary/calendar.h"

namespace Popup {

inline constexpr DiaryMonth hardstopleftmonth = DiaryMonth::Of(2023, 1);

struct DiaryNavigationState {
    NuiTouchArea* diarytouch = nullptr;
    NuiButton* diaryleftbutton = nullptr;
    NuiButton* diaryrightbutton = nullptr;

    DiaryMonth hardstoprightmonth;
    // The month on which the drag began.
    DiaryMonth originaldiarydisplayedmonth;
    Vec2 diaryinitialtouchpos{0};
    // The distance dragged; to the right is positive, and leads to earlier months.
    float diaryxscroll = 0;
    bool diarytouchingscroll = false;
    // The gesture is settled, and its release has nothing left to do.
    bool diarymadepresseddecision = true;
    // In pages. Above 0 it runs up to 1, and the next month is then laid out; below 0 the first page is
    // settling into place.
    float changediarymonthcount = 0;
};

void BuildDiaryTouch();
void BuildDiaryArrows();

// Ends any drag or slide where the pages rest.
void SettleDiaryScroll();
// One frame of the month view's movement.
void ScrollDiary();

// The days, the arrows, the dragging and the rainbow-medals button; never the back button.
void EnableDiaryButtons();
void DisableDiaryButtons();

}  // namespace Popup
