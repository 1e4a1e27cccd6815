/*
 * Fills the page of one diary day with its caption, crossword and medal. The crossword box is used
 * in two places: on the diary's day page, opened by DiaryButtonPressed, and over the start menu,
 * opened by ShowTodaysDTCBox. Both go through WorkOutDTCBoxInfo, which reads diarydisplayedmonth
 * and leaves the puzzle in dtcpuzzleindex for PlayCrossword. Day numbers count from 0.
 */
#include <fmt/format.h>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/main.h"
#include "game/sfx.h"
#include "play/hints/quick_start.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/remote_config.h"

namespace Popup {
namespace {

constexpr std::string_view kWeekdayKeys[] = {"monMess", "tueMess", "wedMess", "thuMess",
                                             "friMess", "satMess", "sunMess"};
constexpr float kBlurbScale = 0.36f;
// Up to so many completed puzzles, a crossword bought here may begin with a quick start.
constexpr int kBeginnersPuzzles = 3;

// "Monday 3rd March 2025".
std::string Caption(int dayofweek, int daynumber) {
    const DiaryMonth month = popup.diarydisplayedmonth;
    return fmt::format("{} {} {}", Text(kWeekdayKeys[dayofweek]), FrontEnd::Ordinal(daynumber + 1),
                       GetMonthString(month.year(), month.month()));
}

// Completion is asked first, so a finished puzzle offers its answers and does not show a price.
std::string PlayCaption(bool completed) {
    if (completed) return Text("lookatanswersMess");
    if (!PlayerProgress::IsThisDTCPuzzleLocked(popup.dtcpuzzleindex)) return Text("playnowMess");
    return fmt::format("{} {} {}", Text("costMess"), PlayerProgress::DTCPuzzleCost, Text("tokensMess"));
}

void OfferCrossword() {
    const bool completed =
        PlayerProgress::StatusOf(Packs::DTC, popup.dtcpuzzleindex) == PlayerProgress::StatusComplete;
    popup.diaryDTCButtontitletext->SetText(popup.dtctitlestrong);
    Place(popup.diaryDTCButtontitletext, {.y = completed ? 84.f : 52.f, .scale = completed ? 0.5f : 0.62f});
    // The empty text clears what the day shown before left here, and the scale is given again
    // because AnnounceCrossword uses a larger one.
    ShowText(popup.diaryDTCButtonblurbtext, completed ? popup.dtcblurbstrong : "", {.scale = kBlurbScale});
    popup.diaryDTCButtoncosttext->SetText(PlayCaption(completed));
}

void AnnounceCrossword(const std::string& date) {
    popup.diaryDTCButtontitletext->SetText("");
    ShowText(popup.diaryDTCButtonblurbtext, Text("playthisthemedpuzzleonMess") + date + "!", {.scale = 0.4f});
    Hide({popup.diaryDTCButton});
}

// The rainbow box is not a child of the back button, so it is hidden separately. The month is laid
// out before SettleDiaryScroll copies monthshowing into diarydisplayedmonth.
void BackToMonth() {
    Hide({popup.diarybackButton, popup.diaryupgradedaybox});
    SetUpDiaryPages(popup.diarydisplayedmonth);
    SettleDiaryScroll();
}

void CloseBoxOverStartMenu() {
    Hide({popup.diaryDTCBackground});
    FrontEnd::EnableFrontEndButtons();
}

void PlayCrossword() {
    using namespace PlayerProgress;
    if (!popup.diaryupgradedaybox->hidden()) return;
    // Tells the box's two places apart: in the diary the whole popup closes, over the start menu
    // only the box does.
    if (popup.doingPopup)
        processXButtonPress();
    else
        CloseBoxOverStartMenu();

    if (!IsThisDTCPuzzleLocked(popup.dtcpuzzleindex)) return FrontEnd::DTCPuzzleButtonPressed();
    // The order guards the player's tokens: too few ends here, and a puzzle that fails to open
    // ends before SetTokens takes the price.
    if (Tokens < DTCPuzzleCost) return ShowAtOnce(popupid::NOT_ENOUGH_TOKENS);
    if (!OpenDTCPuzzle(popup.dtcpuzzleindex)) return;
    SetTokens(Tokens - DTCPuzzleCost);
    ++numpuzzlesopenthissession;
    FrontEnd::DTCPuzzleButtonPressed();
    // Only a crossword just paid for gets here, as an unlocked one returned above. Three completed
    // still allows a quick start, four does not.
    if (EasyFTUE && GetNumberOfSectionsCompleted() <= kBeginnersPuzzles) Grid::InitiateQuickStart();
}

}  // namespace

void BuildSingleDayPage() {
    // The root of the day page: both panels are its children. The crossword panel's offset of
    // (240, 376) therefore puts it at (0, 40).
    popup.diarybackButton = Ui().Button(
        {.id = "diarybackButton", .at = {-240, -336}, .frame = "Button_Back.png", .onTap = BackToMonth});
    popup.diaryDTCBackground = Ui().Picture({.id = "diaryDTCBackground",
                                             .parent = popup.diarybackButton,
                                             .at = {240, 376},
                                             .frame = "Daily Themed Crossword Panel.png"});

    const Nui::Builder ui = Ui().Under(popup.diaryDTCBackground);
    popup.diaryDTCXButton = ui.Button({.id = "diaryDTCXButton",
                                       .at = {260, 110},
                                       .frame = "Button_X.png",
                                       .downColour = Nui::kMidGrey,
                                       .onTap = [] {
                                           Sfx::Play("xbutton");
                                           CloseBoxOverStartMenu();
                                       }});
    popup.diaryDTCButton = ui.Button({.id = "diaryDTCButton",
                                      .at = {0, -86},
                                      .frame = "Daily Themed Crossword Pay Button.png",
                                      .downColour = Nui::kMidGrey,
                                      .onTap = PlayCrossword});
    ui.Text({.id = "diaryDTCButtonnametext",
             .at = {0, 122},
             .text = Text("dailythemedcrosswordMess"),
             .scale = {0.4f, 0.35f},
             .colour = kDiaryHeadingBlue});
    popup.diaryDTCButtontitletext = ui.Text({.id = "diaryDTCButtontitletext", .at = {0, 90}, .scale = 0.5f});
    popup.diaryDTCButtonblurbtext = ui.FlowingText({.id = "diaryDTCButtonblurbtext",
                                                    .at = {0, 34},
                                                    .width = 520,
                                                    .scale = kBlurbScale,
                                                    .depth = 0,
                                                    .lineSpacing = 0.8f});
    popup.diaryDTCButtoncosttext = ui.Text(
        {.id = "diaryDTCButtoncosttext", .parent = popup.diaryDTCButton, .at = {0, 26}, .scale = 0.5f});
}

// The page is shown first, because the later steps hide the parts that this day does not need. The
// X is for the box over the start menu.
void ShowSinglePageDiary(int dayofweek, int daynumber) {
    Show(popup.diarybackButton);
    Hide({popup.diaryDTCXButton});
    popup.diaryshowingbigpage = true;
    WorkOutDTCBoxInfo(dayofweek, daynumber);
    Popup2::DisplaySingleDayDiaryMedalUpgradePopup(daynumber);
}

void WorkOutDTCBoxInfo(int dayofweek, int daynumber) {
    const std::string caption = Caption(dayofweek, daynumber);
    popup.diarymonths[0].monthtext->SetText(caption);

    const int puzzle = popup.dtcpuzzleindex = DTCPuzzleOfDay(popup.diarydisplayedmonth, daynumber);
    // Without a crossword the medal panel moves from 144 to 300. The height is set either way, as
    // the panel is reused from day to day.
    popup.diarysingledaymedalbackground->SetLocalPositionY(puzzle < 0 ? 300 : 144);
    if (puzzle < 0) return Hide({popup.diaryDTCBackground});

    popup.dtctitlestrong = TextDataCreator::GetDTCTitleString(puzzle);
    popup.dtcblurbstrong = TextDataCreator::GetDTCBlurbString(puzzle);
    if (popup.diarydisplayedmonth.Date(daynumber) <= engine::Now() || Main::allowfuturedtcplay)
        OfferCrossword();
    else
        AnnounceCrossword(caption);
}

// The month is set first because WorkOutDTCBoxInfo reads it, and the box is shown before it is
// filled so that parts hidden by the filling stay hidden. A day with no crossword closes the box
// again.
void ShowTodaysDTCBox() {
    popup.diarydisplayedmonth = DiaryMonth::Current();
    Show(popup.diaryDTCBackground);
    WorkOutDTCBoxInfo(GetDayOfWeek(), engine::Now().day() - 1);
    if (popup.dtcpuzzleindex < 0) CloseBoxOverStartMenu();
}

}  // namespace Popup

// A drag leaves diaryxscroll away from 0, which tells it from a tap. A slide started by an arrow
// leaves it at 0, so the pages are settled and placed first; that also makes diarydisplayedmonth
// the month whose day was tapped.
void Popup2::DiaryButtonPressed(int day) {
    if (popup.diaryxscroll != 0 || !popup.diaryupgradedaybox->hidden()) return;
    Popup::SettleDiaryScroll();
    Popup::ScrollDiary();
    Popup::HideDiaryMonthView();
    Popup::DisableDiaryButtons();
    Popup::ShowSinglePageDiary(popup.diarymonths[0].days[day].dayofweek, day);
}
