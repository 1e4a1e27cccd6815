// The streak page. After the day's first puzzle it counts up and ticks the day off; on a Sunday, a streak of
// a week or more then wins a prize, which is paid once however early the page is left.
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/text.h"
#include "frontend/effects/haptics.h"
#include "game/tutorials.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "popups/streak/count_roll.h"
#include "progress/currency.h"
#include "progress/streak.h"
#include "progress/time_values.h"

namespace Popup {
namespace {

using PlayerProgress::currentstreak;

constexpr int kWeek = 7;
// Serves both as Sunday's weekday number and as the strip's last slot. The two agree only on the
// fixed week, so ShowSundaysGift asks ShowsFixedWeek first.
constexpr int kSunday = 6;
constexpr int kPrizeTokens = 10;
constexpr float kEmptyScale = 0.4f;
// The streak save has flown from the box to its place.
constexpr float kSaveLands = 11;

enum class Prize { None, StreakSave, Tokens };

struct Visit {
    // The slot of the next day to play.
    int bounceday = 0;
    Prize prize = Prize::None;
    bool prizePaid = false;
    CountRoll roll;
} visit;

// From the seventh day on, the strip runs from Monday to Sunday; before, from the streak's first day.
bool ShowsFixedWeek() {
    return currentstreak >= kWeek;
}

// Once Sunday is done the week is full, and the next day is not on it.
bool WeekIsFull() {
    // Slot 0 comes next both after Sunday's puzzle and on Monday before that day's, so the
    // finished week stays up until Monday's puzzle is done. It needs the bounceday that ShowWeek
    // sets.
    return ShowsFixedWeek() && visit.bounceday == 0;
}

void SetTicked(int slot, bool ticked) {
    popup.daysticks[slot]->SetHidden(!ticked);
    popup.daysempty[slot]->SetHidden(ticked);
}

void ShowHeadings(bool doneToday) {
    const int n = currentstreak;
    // Picks "an" for 8, 11, 18 and numbers that begin with eight: 85 / 10 and 812 / 100 both give
    // 8, while 110 / 10 gives 11 and takes "a".
    const bool startsWithVowel = n == 8 || n == 11 || n == 18 || n / 10 == 8 || n / 100 == 8;
    const std::string& heading = Text(startsWithVowel ? "youreonanXstreakMess" : "youreonaXstreakMess");
    if (n != 0) {
        ShowText(popup.popuptext1, engine::ReplaceAll(heading, "[X]", std::to_string(n)),
                 {.y = 0, .scale = 0.5f, .width = 450, .colour = engine::kWhite});
    }
    const char* advice = n == 0      ? "completefirstMess"
                         : doneToday ? "completetomorrowMess"
                                     : "completetodayMess";
    ShowText(popup.popuptext2, Text(advice),
             {.y = -224, .scale = 0.425f, .width = 450, .colour = engine::kWhite});
}

void ShowWeek(bool doneToday) {
    const int nextWeekday = (GetDayOfWeek() + doneToday) % kWeek;
    // On the fixed week the slot is the weekday; before it, the streak's length, as that many
    // slots are ticked. With a streak of 3 done on Friday, nextWeekday is 5 and bounceday 3, so
    // slot 0 is labelled (5 + 0 - 3 + 7) % 7 = 2, Wednesday. Adding kWeek keeps the sum from going
    // negative.
    visit.bounceday = ShowsFixedWeek() ? nextWeekday : std::max(currentstreak, 0);
    for (int slot = 0; slot < kWeek; ++slot) {
        const bool next = slot == visit.bounceday && !WeekIsFull();
        popup.daystext[slot]->SetText(
            Text(daysstrings[(nextWeekday + slot - visit.bounceday + kWeek) % kWeek]));
        Place(popup.daystext[slot], {.y = next ? 198.f : 190.f, .scale = next ? 0.65f : 0.5f});
        popup.daysticks[slot]->SetScale(1);
        popup.daysticks[slot]->SetLocalRotation(0);
        popup.daysempty[slot]->SetScale(kEmptyScale);
        SetTicked(slot, slot < visit.bounceday || WeekIsFull());
    }
}

void ShowStreakSaves(bool doneToday) {
    const int daysAgo = PlayerProgress::ConvertDateToOADigit() - PlayerProgress::LastDayStreakSaveUsed;
    // bounceday less doneToday is today's slot, and daysAgo steps back from it. On an unplayed
    // Thursday of a fixed week bounceday is 3, so a save used yesterday lands on slot 2,
    // Wednesday.
    const int slot = visit.bounceday - doneToday - daysAgo;
    const bool onStrip = PlayerProgress::LastDayStreakSaveUsed != 0 && slot >= 0 && slot < kWeek;
    popup.daysstreaksave->SetHidden(!onStrip);
    popup.streaksaveusedbox->SetHiddenRecursive(!onStrip || daysAgo >= 2);
    if (onStrip) {
        popup.daysstreaksave->SetLocalPositionX(popup.daysticks[slot]->localPositionX());
        // The mark replaces both tick and circle, so this must follow ShowWeek, which shows one of
        // them.
        Hide({popup.daysticks[slot], popup.daysempty[slot]});
    }
    if (PlayerProgress::ownastreaksave == 1) Show(popup.ownstreaksavepicture);
}

void ShowSundaysGift() {
    const bool toBeWon = ShowsFixedWeek() && popup.daysticks[kSunday]->hidden();
    popup.daysrewardgraphic->SetHidden(!toBeWon);
    if (toBeWon) popup.daysempty[kSunday]->SetHidden(true);
}

void LockCornerButtons(bool locked) {
    popup.streakxButton->SetDisabled(locked);
    popup.ownstreaksavepicture->SetDisabled(locked);
}

void ChoosePrize() {
    if (!popup.showstreakanimation || !ShowsFixedWeek() || GetDayOfWeek() != kSunday) return;
    const bool hasSave = PlayerProgress::ownastreaksave == 1;
    // A player who already holds a save gets tokens instead. The choice is kept in visit, so
    // paying the save later can't change it.
    visit.prize = hasSave ? Prize::Tokens : Prize::StreakSave;
    popup.StreakOverlayPlusOrToken->SetTextureIndex(hasSave ? TokensIcon : StreakSaveIcon);
    popup.StreakOverlayExplainText->SetText(Text(hasSave ? "tentokensmess" : "streaksaveexplain2mess"));
}

void PayPrize() {
    if (visit.prize == Prize::None || visit.prizePaid) return;
    // Set before paying, as StepPrize calls this on each step past the due time and Close calls it
    // again.
    visit.prizePaid = true;
    if (visit.prize == Prize::StreakSave) return PlayerProgress::GiveAStreakSave();
    PlayerProgress::GiveTokens(kPrizeTokens);
    Tutorials::FlyToCounter({0, 300}, Tutorials::Currency::Token, kPrizeTokens);
}

void StepPrize(float time) {
    if (visit.prize == Prize::None || time < kPrizeAppears) return;
    // Tokens are paid when the box fades, a save when it reaches its corner. A long frame that
    // jumps over the moment still pays.
    if (time >= (visit.prize == Prize::Tokens ? kPrizeFades : kSaveLands)) PayPrize();

    if (time < kPrizeGone)
        PosePrizeBox(time, {popup.StreakOverlayPrizestartx, popup.StreakOverlayPrizestarty});
    else
        Hide({popup.StreakOverlay});

    if (time >= kSaveLands) {
        LockCornerButtons(false);
        Show(popup.ownstreaksavepicture);
    } else if (visit.prize == Prize::StreakSave && time >= kPrizeFades) {
        // The save stays when its box fades, and then flies to its corner.
        const float flown = std::max((time - kPrizeGone) / (kSaveLands - kPrizeGone), 0.f);
        // Comes after the overlay is posed or hidden above, so these values win. flown runs from 0
        // at 10.5 to 1 at 11; at 10.75 the icon is at (-93, 412) with scale 1.5.
        popup.StreakOverlayPlusOrToken->SetHidden(false);
        Place(popup.StreakOverlayPlusOrToken,
              {.x = -186 * flown, .y = 520 - 216 * flown, .scale = 2 - flown, .colour = engine::kWhite});
    }
}

void TickTodayOff(float time) {
    // Today is the slot before bounceday; after Sunday's puzzle bounceday is 0, and (0 + 7 - 1) %
    // 7 gives 6.
    const int slot = (visit.bounceday + kWeek - 1) % kWeek;
    SetTicked(slot, time >= 4);
    // The circle shrinks away between seconds 3 and 4. The tick then grows to 1.5 at 4.5 and
    // settles back to 1 at 5, where max holds it.
    popup.daysempty[slot]->SetScale(kEmptyScale * std::clamp(4 - time, 0.f, 1.f));
    popup.daysticks[slot]->SetScale(time < 4.5f ? 3 * std::max(time - 4, 0.f) : std::max(6 - time, 1.f));
    popup.daysticks[slot]->SetLocalRotation(std::max(20 - 2 * time, 0.f) * std::sin(5 * engine::GameTime()));
    if (time >= 4 && time < 4.5f) FrontEnd::VibrateForStreakAdvance();
}

void TintFlames(float paleness) {
    for (NuiMultiPicture* flame : {popup.streakflame, popup.streakflame2})
        flame->SetColour({1, paleness, paleness});
}

void CountUp(float time) {
    TintFlames(std::min(0.5f + std::abs(time - 3), 1.f));
    popup.popuptext1->SetAlpha(std::clamp(time - 3, 0.f, 1.f));
    popup.popuptext2->SetAlpha(std::clamp(time - 6, 0.f, 1.f));
    visit.roll.Step(time, currentstreak);
    TickTodayOff(time);
    StepPrize(time);
}

void Flicker(float now) {
    popup.streakflame->SetTextureIndex(engine::ToInt(20 * now) % popup.streakflame->frameCount());
    popup.streakflame2->SetTextureIndex(engine::ToInt(24 * now) % popup.streakflame2->frameCount());
    popup.streakflame2->SetLocalRotation(5 * std::sin(13 * now));
    const float size = 0.225f * (3 + std::abs(std::sin(7 * now)));
    popup.streakflame2->SetScale(-size, size);
}

void ShowStreakBox() {
    UseBox(StreakBox);
    Hide({popup.popuphelpbutton, popup.backButton, popup.xButton, popup.popupTitle});
}

void Begin() {
    RootPage();
    ShowStreakBox();
}

void Open() {
    TurnOffEverything();
    ShowStreakBox();
    Show(popup.streakhelpbutton);
    Show(popup.streakxButton);
    Show(popup.daysbox);
    Hide({popup.StreakOverlay});

    visit = {};
    popup.showstreakanimationtimer = 0;
    ChoosePrize();
    // Also frees the buttons when no prize is due, since an earlier visit may have closed before
    // kSaveLands with them still locked.
    LockCornerButtons(visit.prize != Prize::None);

    const bool doneToday = PlayerProgress::HasPlayerCompletedAPuzzleToday();
    ShowHeadings(doneToday);
    ShowWeek(doneToday);
    ShowStreakSaves(doneToday);
    // showstreakanimation counts as 1 here, so the count-up starts from one less than the streak.
    SortBigStreakNumber(currentstreak - popup.showstreakanimation);
    TintFlames(1);
    // Poses time 0 over what the calls above laid out. Today's tick goes back to an empty circle,
    // so ShowSundaysGift has to come afterwards to see whether Sunday is still open.
    if (popup.showstreakanimation) CountUp(0);
    ShowSundaysGift();
}

void Step() {
    const float now = engine::GameTime();
    Flicker(now);
    popup.showstreakanimationtimer += engine::DeltaTime();
    if (!WeekIsFull())
        popup.daystext[visit.bounceday]->SetLocalPositionY(200 + std::max(6 * std::sin(5 * now), 0.f));
    if (popup.showstreakanimation) CountUp(popup.showstreakanimationtimer);
    ShowSundaysGift();
}

void Close() {
    // Pays a prize the animation has not reached yet. Clearing the flag then makes the next
    // opening still and without a prize, until ResetStreakAnimation sets it.
    PayPrize();
    popup.showstreakanimation = false;
    DefaultClose();
}

}  // namespace

const Page streakPage{.start = Begin, .open = Open, .step = Step, .close = Close};

void ResetStreakAnimation() {
    popup.showstreakanimation = true;
    popup.showstreakanimationtimer = 0;
}

}  // namespace Popup
