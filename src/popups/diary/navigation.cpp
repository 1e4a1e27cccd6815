/*
 * Turns the diary's months by drag or arrow. Touches and arrows set changediarymonthcount, and
 * ScrollDiary turns it into a page offset each frame, through FollowDrag during a drag and through
 * Slide otherwise. monthshowing is the month laid out on the first page and may change in the
 * middle of a drag, while diarydisplayedmonth catches up when the pages rest.
 */
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/render/camera.h"
#include "game/example.h"
#include "game/main.h"
#include "popups/popup.h"

namespace Popup {
namespace {

// In pages: a shorter drag springs back.
constexpr float kTurningDrag = 0.3f;
constexpr float kNearlyAPage = 0.999f;
constexpr float kPagesPerSecond = 4;

Vec2 WorldPosition(const CustomTouch& touch) {
    const engine::Camera& camera = *example.referenceCamera;
    return touch.position * Vec2(camera.aspect(), 1) * camera.orthographicSize();
}

bool AtFirstMonth() {
    return popup.monthshowing <= hardstopleftmonth;
}

bool AtLastMonth() {
    return popup.monthshowing >= popup.hardstoprightmonth;
}

// A touch or an arrow while the pages slide takes over from where they were heading.
void FinishSlide() {
    // Above 0 the next month was sliding in but is not laid out yet, so that is done at once.
    // Below 0 the month is already on the first page.
    if (popup.changediarymonthcount > 0 && !popup.diarytouchingscroll)
        SetUpDiaryPages(popup.monthshowing + 1);
    SettleDiaryScroll();
}

void BeginDrag(const CustomTouch& touch) {
    FinishSlide();
    // The current month's medals may have set off, and the pages wait for them.
    if (popup.diarytouch->disabled()) return;
    popup.diaryinitialtouchpos = WorldPosition(touch);
    popup.diarytouchingscroll = true;
    popup.diarymadepresseddecision = false;
}

// Adds up the steps between touch events, so diaryinitialtouchpos moves along with the touch. Half
// a page to the left gives a count of 0.5.
void MoveDrag(const CustomTouch& touch) {
    const Vec2 position = WorldPosition(touch);
    const float step = position.x - popup.diaryinitialtouchpos.x;
    const float dragged = popup.diaryxscroll + step;
    if (step > 0 && dragged > 0 && AtFirstMonth()) {
        SettleDiaryScroll();
    } else if (dragged < 0 && AtLastMonth()) {
        SettleDiaryScroll();
        // The pages stand still, but this is no tap on a day.
        popup.diaryxscroll = dragged;
    } else {
        popup.diaryxscroll = dragged;
        popup.diarytouchingscroll = true;
        popup.diarymadepresseddecision = false;
        popup.changediarymonthcount = std::min(dragged / -kDiaryPageWidth, kNearlyAPage);
    }
    popup.diaryinitialtouchpos = position;
}

// Lays out the month that the drag has brought to the first page. Answers how far that page is out of place.
float FollowDrag() {
    // Dragged 1.3 pages to the right, the count is -1.3 and the month two back is laid out. The
    // answer is -1.3 + 2 = 0.7: that page still lies 0.7 of a page to the left.
    const int monthsBack = engine::ToInt(std::ceil(std::max(-popup.changediarymonthcount, 0.f)));
    SetUpDiaryPages(std::max(popup.originaldiarydisplayedmonth + -monthsBack, hardstopleftmonth));
    // Coming back to the current month ends the drag.
    return popup.diarytouchingscroll ? popup.changediarymonthcount + monthsBack : 0;
}

void FinishedDiaryTouch() {
    if (popup.diarymadepresseddecision) return;
    const bool towardsNext = popup.diaryxscroll < 0;
    const float outOfPlace = FollowDrag();
    // After a drag to the right, moving on means springing back. Dragged 0.2, the earlier month is
    // 0.8 out of place, so Slide runs on to the month of the start. Dragged 0.4, it is 0.6 out,
    // and a count of -0.6 brings the earlier month in.
    const bool movesOn = towardsNext ? outOfPlace >= kTurningDrag : outOfPlace > 1 - kTurningDrag;
    popup.changediarymonthcount = movesOn ? outOfPlace : -outOfPlace;
    popup.diarytouchingscroll = false;
    popup.diarymadepresseddecision = true;
}

// With either sign the first page lies that far to the left, hence the absolute value. Below 0 the
// count rises to 0. Above 0 it rises to 1, where the next page has reached the first one's place
// and can be laid out as the first.
float Slide() {
    float& count = popup.changediarymonthcount;
    const float step = kPagesPerSecond * engine::DeltaTime();
    if (count < 0) {
        count = std::min(count + step, 0.f);
    } else if (count > 0) {
        count += step;
        if (count >= 1) {
            count = 0;
            SetUpDiaryPages(popup.monthshowing + 1);
        }
    }
    return std::abs(count);
}

// The earlier month is laid out at once, a page to the left, and slides in. ShowNextMonth does the
// reverse: a tiny count starts the slide, and the layout changes at its end.
void ShowPreviousMonth() {
    FinishSlide();
    if (AtFirstMonth()) return;
    SetUpDiaryPages(popup.monthshowing + -1);
    popup.changediarymonthcount = -1;
}

void ShowNextMonth() {
    FinishSlide();
    if (AtLastMonth() && !Main::allowfuturedtcplay) return;
    popup.changediarymonthcount = 0.01f;
}

NuiButton* BuildArrow(const std::string& id, float x, std::string_view sign, void (*onTap)()) {
    NuiButton* arrow = Ui().Button({.id = id,
                                    .at = {x, 200},
                                    .frame = "Button_Background_F.png",
                                    .scale = 0.5f,
                                    .upColour = {1, 1, 1, 0.5f},
                                    .onTap = onTap});
    Ui().Text({.id = id + "text", .parent = arrow, .at = {0, 38}, .text = sign, .scale = {0.4f, 0.8f}});
    return arrow;
}

void SetDiaryButtonsDisabled(bool disabled) {
    for (DaySprites& day : popup.diarymonths[0].days) day.background->SetDisabled(disabled);
    for (NuiButton* button : {popup.rainbowmedalsbutton, popup.diaryleftbutton, popup.diaryrightbutton})
        button->SetDisabled(disabled);
    popup.diarytouch->SetDisabled(disabled);
}

}  // namespace

void BuildDiaryTouch() {
    popup.diarytouch = Ui().TouchArea({.id = "diarytouch",
                                       .layer = example.mainBlendRenderer,
                                       .at = {0, -100},
                                       .size = {800, 500},
                                       .onBegan = BeginDrag,
                                       .onMoved = MoveDrag,
                                       .onAborted = FinishedDiaryTouch,
                                       .onEnded = FinishedDiaryTouch});
    popup.diarytouch->onTouchLost.Subscribe([](auto&...) { FinishedDiaryTouch(); });
}

void BuildDiaryArrows() {
    popup.diaryleftbutton = BuildArrow("diaryleftbutton", -240, "<", ShowPreviousMonth);
    popup.diaryrightbutton = BuildArrow("diaryrightbutton", 240, ">", ShowNextMonth);
}

// The decision is marked as made, so FinishedDiaryTouch ignores a release that arrives later.
void SettleDiaryScroll() {
    popup.diarytouchingscroll = false;
    popup.diarymadepresseddecision = true;
    popup.changediarymonthcount = 0;
    popup.diaryxscroll = 0;
    popup.originaldiarydisplayedmonth = popup.diarydisplayedmonth = popup.monthshowing;
}

void ScrollDiary() {
    const float offset = -kDiaryPageWidth * (popup.diarytouchingscroll ? FollowDrag() : Slide());
    // Day numbers are turned into dates with this month, so it must not change while the pages are
    // moving.
    if (offset == 0) popup.diarydisplayedmonth = popup.monthshowing;
    PlaceDiaryPages(offset);
    popup.diaryleftbutton->SetHiddenRecursive(AtFirstMonth());
    popup.diaryrightbutton->SetHiddenRecursive(AtLastMonth() && !Main::allowfuturedtcplay);
}

void EnableDiaryButtons() {
    SetDiaryButtonsDisabled(false);
}

void DisableDiaryButtons() {
    SetDiaryButtonsDisabled(true);
}

}  // namespace Popup
