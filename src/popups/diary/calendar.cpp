/*
 * Builds two month pages of 31 day cells, fills them, slides them and wiggles their medals.
 * BuildDiaryMonths creates the controls once; SetUpDiaryPages then puts a month on page 0 and the
 * next on page 1, reading each day's status and crossword. PlaceDiaryPages only moves and fades
 * what is already laid out. The state sits in popup, where the medal swarm reads each cell's
 * position and sets its wiggle delay, so the layout has to come before the swarm.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "popups/popup.h"
#include "progress/diary.h"
#include "progress/puzzle_status.h"

namespace Popup {
namespace {

constexpr std::string_view monthstrs[] = {"janMess", "febMess", "marMess", "aprMess", "mayMess", "junMess",
                                          "julMess", "augMess", "sepMess", "octMess", "novMess", "decMess"};
// Seven columns 80 apart, starting at -240, end at 240, so the grid is centred on 0.
constexpr float kCellPitch = 80;
constexpr Vec2 kFirstCell{-240, 70};
// At rest the outer columns are 55 inside this edge, a little more than the fade width, so they
// still show in full.
constexpr float kFadedOutX = 295;
constexpr float kFadeWidth = 50;
constexpr float kTitleFadedOutX = 160;

// Gives -1 when the month has no first puzzle or the day runs past the last one. With 1000 puzzles
// and a first of 990, day 9 gives 999 and day 10 gives -1.
int DTCPuzzleAfter(int first, int day) {
    return first >= 0 && first + day < TextDataCreator::comp().NumberOfDTCPuzzles ? first + day : -1;
}

int FirstDTCPuzzleOf(DiaryMonth month) {
    return TextDataCreator::GETDTCPuzzleForThisDate(1, month.month(), month.year());
}

DaySprites BuildDay(const Nui::Builder& ui, int page, int day) {
    // The page is a single digit and comes first, which keeps the ids apart: "011" is day 11 of
    // page 0 and "11" is day 1 of page 1.
    const std::string suffix = fmt::format("{}{}", page, day);
    DaySprites cell;
    cell.background = ui.Button({.id = "diarybutton" + suffix,
                                 .frame = "Button_Background_F.png",
                                 .scale = 0.775f,
                                 .downColour = Nui::kFadedWhite});
    // Only page 0 takes taps, as page 1 is just passing through during a slide. The day handed on
    // counts from 0.
    if (page == 0)
        cell.background->onTouchEnded.Subscribe([day](auto&, auto&) { Popup2::DiaryButtonPressed(day); });

    const Nui::Builder inCell = ui.Under(cell.background);
    cell.number = inCell.Text({.id = "diarytext" + suffix,
                               .at = {20, 35},
                               .text = std::to_string(day + 1),
                               .scale = 0.3f,
                               .colour = textblue});
    // The frames follow the order of MedalTier, because LayOutMonth uses the tier as the texture
    // index.
    cell.trophy1 =
        inCell.MultiPicture({.id = "diarytrophy" + suffix,
                             .at = {-15, 1},
                             .frames = {"Medal Run Medal Tick.png", "Medal Run Medal Small Bronze.png",
                                        "Medal Run Medal Small Silver.png", "Medal Run Medal Small Gold.png"},
                             .scale = kDayMedalScale});
    cell.DTCdot = inCell.MultiPicture({.id = "DTCdot" + suffix,
                                       .at = {20, -16},
                                       .frames = {"Daily Themed Crossword Status Not Started.png",
                                                  "Daily Themed Crossword Status Started.png",
                                                  "Daily Themed Crossword Status Completed.png"}});
    return cell;
}

void LayOutMonth(MonthSprites& page, DiaryMonth month) {
    Show(page.monthcontainer);
    page.monthtext->SetText(GetMonthString(month.year(), month.month()));
    const int firstColumn = month.Date(0).weekdayFromMonday();
    // Finding a date's puzzle searches all of them, so it is done once for the month.
    const int firstDTCPuzzle = FirstDTCPuzzleOf(month);
    for (int day = 0; day < std::ssize(page.days); ++day) {
        DaySprites& cell = page.days[day];
        // Clears any wiggle left by the month laid out here before. SwitchOnMedalSwarm sets new
        // delays afterwards.
        cell.medalwiggle = cell.medalwiggledelay = 0;
        if (day >= month.dayCount()) {
            Hide({cell.background});
            continue;
        }
        cell.dayofweek = (firstColumn + day) % 7;
        // Rows run downwards. If the month starts on a Wednesday, firstColumn is 2: day 0 lands at
        // (-80, 70), and day 5 wraps to column 0 of the second row, at (-240, -10).
        cell.originalcoords = kFirstCell + kCellPitch * Vec2(cell.dayofweek, -((firstColumn + day) / 7));
        cell.background->SetLocalPosition(cell.originalcoords);

        const int status = PlayerProgress::GetDiaryDailyStatus(month.Date(day));
        // TierOf gives the tick for a status of 0 as well, so hiding is what tells an empty day
        // from one with a status of 1 or 2.
        cell.trophy1->SetHidden(status == 0);
        cell.trophy1->SetTextureIndex(TierOf(status));

        cell.whichDTCpuzzle = DTCPuzzleAfter(firstDTCPuzzle, day);
        cell.DTCdot->SetHidden(cell.whichDTCpuzzle < 0);
        cell.DTCdot->SetTextureIndex(PlayerProgress::StatusOf(Packs::DTC, cell.whichDTCpuzzle));
    }
}

// Positions are relative to the container, so x is added before the distance from the centre is
// measured. At x = -20 the first column stands at -260 and gets (295 - 260) / 50 = 0.7; by x = -55
// it has gone.
void PlacePage(MonthSprites& page, float x) {
    const auto alphaOf = [x](const NuiBaseControl* control) {
        return std::clamp((kFadedOutX - std::abs(x + control->localPositionX())) / kFadeWidth, 0.f, 1.f);
    };
    page.monthcontainer->SetLocalPositionX(x);
    // The title fades with the page's own offset, half gone at 80 and gone at 160. The pages are
    // 600 apart, so the two titles are never visible together.
    page.monthtext->SetAlpha(std::max(1 - std::abs(x) / kTitleFadedOutX, 0.f));
    for (NuiText* weekday : page.weekdaytexts) weekday->SetAlpha(alphaOf(weekday));
    for (DaySprites& day : page.days) {
        const float alpha = alphaOf(day.background);
        day.background->SetUpColour(engine::kWhite.WithAlpha(alpha));
        for (NuiBaseControl* part : day.background->children()) part->SetAlpha(alpha);
    }
}

}  // namespace

// Whole-number division, then a clamp: 2 gives the tick, 3 bronze, 8 silver, and 9 or more gold.
MedalTier TierOf(int status) {
    return static_cast<MedalTier>(std::clamp<int>(status / 3, TickTier, GoldTier));
}

DiaryMonth DiaryMonth::Current() {
    const engine::DateTime now = engine::Now();
    return Of(now.year(), now.month());
}

void BuildDiaryMonths() {
    for (int k = 0; k < std::ssize(popup.diarymonths); ++k) {
        MonthSprites& page = popup.diarymonths[k];
        page.monthcontainer = Ui().Container({.id = "monthcontainer", .at = {kDiaryPageWidth * k, 0}});
        const Nui::Builder ui = Ui().Under(page.monthcontainer);
        for (int day = 0; day < std::ssize(page.days); ++day) page.days[day] = BuildDay(ui, k, day);
        page.monthtext = ui.Text({.id = fmt::format("monthtext{}", k), .at = {0, 230}, .scale = 0.575f});
        // LayOutMonth counts columns from Monday, so daysstrings has to start there too.
        for (int column = 0; column < 7; ++column) {
            page.weekdaytexts[column] = ui.Text({.id = fmt::format("weekdaytext{}{}", k, column),
                                                 .at = {kFirstCell.x + kCellPitch * column, 160},
                                                 .text = Text(daysstrings[column]),
                                                 .scale = 0.5f});
        }
    }
}

void SetUpDiaryPages(DiaryMonth month) {
    // A hidden container counts as not showing, so the same month is laid out afresh, with its
    // latest statuses, after HideDiaryMonthView.
    if (month == popup.monthshowing && !popup.diarymonths[0].monthcontainer->hidden()) return;
    popup.monthshowing = month;
    popup.diaryshowingbigpage = false;
    Show(popup.diarytouch);
    LayOutMonth(popup.diarymonths[0], month);
    // Adding to the index carries over the year: December 2024 is 24299, and 24300 is January
    // 2025.
    LayOutMonth(popup.diarymonths[1], month + 1);
    // Stops discs still flying for the month shown before. The new swarm starts from the cell
    // positions just laid out on page 0.
    ResetMedalSwarm();
    if (month == DiaryMonth::Current()) {
        SwitchOnMedalSwarm();
        SettleDiaryScroll();
    }
}

void PlaceDiaryPages(float offset) {
    PlacePage(popup.diarymonths[0], offset);
    PlacePage(popup.diarymonths[1], offset + kDiaryPageWidth);
}

void HideDiaryMonthView() {
    Hide({popup.diarytouch, popup.diaryleftbutton, popup.diaryrightbutton,
          popup.diarymonths[0].monthcontainer});
    // The title is a child of the container just hidden, so it is shown again afterwards to serve
    // as the single-day caption.
    Show(popup.diarymonths[0].monthtext);
}

// Each medal waits out its delay, then wiggles for a second. A medalwiggle of 0 means at rest,
// which is why it starts at 0.001. Holding the delay at 0 or above makes it end on exactly 0,
// which the test after it relies on.
void WiggleDayMedals() {
    for (DaySprites& day : popup.diarymonths[0].days) {
        if (day.medalwiggledelay > 0) {
            day.medalwiggledelay = std::max(day.medalwiggledelay - engine::DeltaTime(), 0.f);
            if (day.medalwiggledelay == 0) day.medalwiggle = 0.001f;
        } else if (day.medalwiggle > 0) {
            day.medalwiggle += engine::DeltaTime();
            if (day.medalwiggle >= 1) day.medalwiggle = 0;
        }
        // Rises from 0 to 1 at half-way and falls back, so the medal starts and ends upright. At
        // 0.25 it is 0.5, a swing of up to 5 each way; at rest it is 0, which also clears the
        // rotation.
        const float strength = 2 * std::min(day.medalwiggle, 1 - day.medalwiggle);
        day.trophy1->SetLocalRotation(10 * std::sin(20 * engine::GameTime()) * strength);
    }
}

std::string GetMonthString(int whichyear, int whichmonth) {
    // The clamp keeps the index inside the twelve names: month 0 reads as January and 13 as
    // December.
    return fmt::format("{} {}", Text(monthstrs[std::clamp(whichmonth, 1, 12) - 1]), whichyear);
}

// Searches for the first of the month on every call, which suits a single day; LayOutMonth does
// that search once for all its cells.
int DTCPuzzleOfDay(DiaryMonth month, int day) {
    return DTCPuzzleAfter(FirstDTCPuzzleOf(month), day);
}

}  // namespace Popup
