/*
 * Ties the diary's parts into one popup page. Open always starts at the current month, and Step
 * then runs either the single-day page or the scrolling month view, with the prize handled in
 * both. BuildDiary has to come before the rest, since even ResetDiary touches the pictures it
 * creates.
 */
#include <cmath>

#include "engine/clock.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/diary.h"

namespace Popup {
namespace {

void Open() {
    TurnOffEverything();
    ShowTitle("diaryMess", {.y = 354});
    ShowText(popup.popuptext1, Text("beatpuzzleswinmedalsMess"),
             {.y = 286, .scale = 0.325f, .colour = titlecol});
    Show(popup.rainbowmedalsbutton);
    ShowRainbowMedalCount(PlayerProgress::RainbowMedalsOwned);

    popup.hardstoprightmonth = popup.diarydisplayedmonth = DiaryMonth::Current();
    // The displayed month is set first, and the pages are laid out before ScrollDiary works with
    // them.
    SetUpDiaryPages(popup.diarydisplayedmonth);
    ScrollDiary();
    DealWithMedalRunPrize();
}

void Step() {
    if (popup.diaryshowingbigpage) {
        // The sine is shifted to run from 0 to 2, so the button swells from 1 to 1.3 and never
        // shrinks below its own size.
        popup.diarybackButton->SetScale(1 + 0.15f * (std::sin(4 * engine::GameTime()) + 1));
        popup.rainbowmedalsbutton->SetDisabled(popup.controlmedalupgradeanimation != 0);
    } else {
        ScrollDiary();
        WiggleDayMedals();
    }
    DealWithMedalRunPrize();
    ControlMedalRunPrize();
}

// Shared by closing and resetting. ResetMedalSwarm also enables the diary's controls again, so
// leaving while discs are in flight does not keep them disabled.
void StopAnimations() {
    StopMedalUpgrade();
    StopMedalRunPrize();
    ResetMedalSwarm();
}

void Close() {
    StopAnimations();
    DefaultClose();
}

}  // namespace

const Page diaryPage{.start = RootPage, .open = Open, .step = Step, .close = Close};

void BuildDiary() {
    BuildDiaryTouch();
    BuildDiaryMonths();
    BuildMedalSwarm();
    BuildDiaryArrows();
    BuildSingleDayPage();
    BuildMedalPanel();
    BuildPrizeLine();
    BuildRainbowMedals();
}

void ResetDiary() {
    StopAnimations();
    Hide({popup.diarytouch, popup.diarybackButton, popup.diaryprizeline, popup.diaryupgradedaybox,
          popup.rainbowmedalsbutton, popup.diaryleftbutton, popup.diaryrightbutton,
          popup.diarymonths[0].monthcontainer, popup.diarymonths[1].monthcontainer});
}

}  // namespace Popup
