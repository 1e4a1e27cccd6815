/*
 * Shows the player's progress as rows of a label and a value, with the status level set apart
 * above them. BuildStatistics creates the controls, OpenStatistics fills them from the progress
 * counters whenever the page comes to the top, and ResetStatistics hides them again. The totals of
 * words and puzzles are stored in the popup state by CountStatisticsTotals, which has to run
 * before the page opens. The status level functions can also be called from outside, without the
 * rest of the page.
 */
#include <fmt/format.h>

#include "data/store/crosswords.h"
#include "data/store/sizes.h"
#include "game/achievements.h"
#include "game/example.h"
#include "game/quests.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/awards.h"
#include "progress/daily_modes.h"
#include "progress/puzzle_status.h"
#include "progress/streak.h"
#include "progress/time_values.h"
#include "progress/words.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;

std::string OutOf(int count, int total) {
    return fmt::format("{}/{}", count, total);
}
// Just 1 takes the singular; 0 takes the plural like the higher counts.
std::string Days(int count) {
    return fmt::format("{} {}", count, Text(count == 1 ? "DDdayMess" : "DDdaysMess"));
}

void FillRow(int row, std::string_view label, std::string_view value) {
    popup.statsLabel[row]->SetText(label);
    popup.statsDataLabel[row]->SetText(value);
}

void StartStatistics() {
    // Must come before RootPage's request is carried out, because the open that follows at the
    // next step reads these totals.
    CountStatisticsTotals();
    RootPage();
}

void OpenStatistics() {
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_STATS_PAGE_SELECTED);
    TurnOffEverything();
    ShowBackButtonUnlessAtBottom();
    ShowTitle("statsMess");
    // Fills the status row, which is why the numbers below jump from 6 to 8.
    ShowStatusLevel(StatusLevel());
    FillRow(0, Text("wordsfoundMess"), OutOf(progress::NumberOfWordsFound, popup.statswholenumwords));
    FillRow(1, Text("sectionscompletedMess"),
            OutOf(progress::GetNumberOfSectionsCompleted(), popup.statswholenumpuzzles));
    FillRow(2, Text("trophiescollectedMess"),
            OutOf(progress::GetNumberOfTrophiesOwned(), TextDataCreator::trophyCount));
    // The total is groups times slots per group; StatusLevel divides by the same slots.
    FillRow(3, Text("questscompletedMess"),
            OutOf(progress::GetNumberOfQuestsBeaten(), Quests::kGroups * Quests::kSlots));
    FillRow(4, Text("achievementsMess") + ":",
            OutOf(progress::getNumberOfAchievements(), Achievements::kCount));
    FillRow(5, Text("timespentingameMess"), progress::getTimeString());
    FillRow(6, Text("FOTDcompletedMess"), std::to_string(progress::FOTDscompleted));
    FillRow(8, Text("FOTDstreakMess"), Days(progress::FOTDlongeststreak));
    FillRow(9, Text("currentstreakMess"), Days(progress::currentstreak));
    FillRow(10, Text("longeststreakMess"), Days(progress::longeststreak));
    Show(popup.statsMenuItemContainer);
}

}  // namespace

const Page statisticsPage{.start = StartStatistics, .open = OpenStatistics};

void BuildStatistics() {
    using enum Nui::HorizontalAnchor;
    popup.statsMenuItemContainer = Ui().Container({.id = "statsmenuitemContainer"});
    const Nui::Builder ui = Ui().Under(popup.statsMenuItemContainer);
    float y = 82;
    for (int row = 0; row < std::ssize(popup.statsLabel); ++row) {
        // Skipped before y moves on, so the list has no gap: row 6 stands at 82 - 6 * 45 = -188
        // and row 8 directly below it at -233.
        if (row == kStatusLevelRow) continue;
        popup.statsLabel[row] = ui.Text({.id = fmt::format("stats{}", row),
                                         .at = {-270, y},
                                         .scale = 0.45f,
                                         .colour = popup.textCol,
                                         .anchor = Left});
        popup.statsDataLabel[row] = ui.Text({.id = fmt::format("data{}", row),
                                             .at = {270, y},
                                             .scale = 0.45f,
                                             .colour = popup.textCol,
                                             .anchor = Right});
        y -= 45;
    }
    // The status row gets its controls here, centred above the list. Without them FillRow would go
    // through a null pointer for this row.
    popup.statsLabel[kStatusLevelRow] = ui.Text({.id = "stats7", .at = {0, 240}, .scale = 0.4f});
    popup.statsDataLabel[kStatusLevelRow] =
        ui.Text({.id = "data7", .at = {0, 202}, .scale = 0.65f, .colour = gold});
    popup.statsPanel = ui.Picture({.id = "statsPanel", .at = {0, 222}, .frame = "Spacer_A.png"});
    popup.spacerAbar = ui.Picture({.id = "spacerAbar", .at = {0, 122}, .frame = "Spacer_A.png"});
}

void ResetStatistics() {
    Hide({popup.statsMenuItemContainer});
    // Back to the height given at build time, in case a page has moved the bar.
    popup.spacerAbar->SetLocalPositionY(122);
}

void CountStatisticsTotals() {
    popup.statswholenumwords = TextDataCreator::getWholeNumberOfWords();
    popup.statswholenumpuzzles = progress::GetTotalNumberOfPuzzles();
}

int StatusLevel() {
    // Whole division, so a level is gained per kSlots quests beaten, whichever groups they belong
    // to. If kSlots were 4, 3 quests would give level 1 and 4 quests level 2. With all quests
    // beaten the level is kGroups + 1, and that one needs a name too.
    return progress::GetNumberOfQuestsBeaten() / Quests::kSlots + 1;
}

const std::string& StatusLevelName(int level) {
    // Level 3 looks up statuslevel3Mess.
    return Text(fmt::format("statuslevel{}Mess", level));
}

// These controls are children of statsMenuItemContainer, which is not shown here. A caller has to
// show it as well, as OpenStatistics does at its end.
void ShowStatusLevel(int level) {
    FillRow(kStatusLevelRow, Text("statuslevelMess"), StatusLevelName(level));
    Show(popup.statsLabel[kStatusLevelRow], {.colour = engine::kWhite});
    Show(popup.statsDataLabel[kStatusLevelRow], {.colour = gold});
    Show(popup.statsPanel);
    Show(popup.spacerAbar);
}

}  // namespace Popup
