// The list of achievements, and the popup that announces one.
#include <fmt/format.h>

#include <utility>

#include "game/achievements.h"
#include "game/example.h"
#include "game/sfx.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/awards.h"

namespace Popup {
namespace {

using enum Example::flurryEvent;

// Slots 0 to 4 make up the first page and 5 to 9 the second. The page counter and the two page
// buttons are written for exactly two pages, so changing this number means changing them too.
constexpr int kRowsPerPage = 5;

void FillRow(int slot) {
    const achievement& row = popup.achievements[slot];
    const Achievements::achievementData& data = achievements.achievements[slot];
    const bool won = PlayerProgress::GetAchievementWon(slot) == 1;
    // Slot 7 is the third row of its page: 172 - 96 * 2 = -20. The position is set at each opening
    // because it differs from the one given at build time and the rows are lent out.
    row.trophyPic->SetLocalPositionY(172 - 96 * (slot % kRowsPerPage));
    row.trophyPic->SetTextureIndex(won ? 1 : 0);
    row.textTitle->SetText(fmt::format("{} ({}%)", Text(data.title), achievements.achievementPerCent[slot]));
    row.textTask->SetText(Text(data.task1));
    // A locked row keeps the colour it has, so it relies on ResetAchievementList having put
    // titlecol back.
    if (won) row.textTask->SetColour(darkGold);
}

void OpenList() {
    Example::setUpFlurryAnalyticsEvent(FE_ACHIEVEMENTS_PAGE_SELECTED);
    // Reads the flag and clears it in one step, so the request for no back button holds for a
    // single opening.
    popup.backButton->SetHidden(std::exchange(popup.disableBackButton, false));
    TurnOffEverything();
    ShowTitle("achievementsMess");
    // Comes before the rows are filled, since FillRow quotes the percentages.
    Achievements::getAchievementPerCent();
    for (int slot = 0; slot < Achievements::kCount; ++slot) FillRow(slot);
    popup.page1Button->SetLocalPosition(-150, -308);
    popup.page2Button->SetLocalPosition(150, -308);
    popup.page1ButtonText->SetText("1");
    popup.page2ButtonText->SetText("2");
    // Comes last: FillRow places rows of both pages at the same heights, and this hides those of
    // the second.
    TurnAchievementsTo(0);
}

// currentAchievement must already be a valid slot, as it indexes the table and is reported to the
// platform.
void StartAnnouncement() {
    Example::setUpFlurryAnalyticsEvent(FE_ACHIEVEMENT_COMPLETED);
    Sfx::Play("fanfare2");
    const Achievements::achievementData& data = achievements.achievements[popup.currentAchievement];
    Show(popup.specialbackground);
    ShowTitle("achievementMess");
    ShowText(popup.popuptext2, Text(data.title), {.y = 140, .scale = 0.6f});
    ShowText(popup.popuptext3, Text(data.task2), {.scale = 0.5f});
    ShowContinue(-250);
    Achievements::getAchievementPerCent();
    Achievements::ReportToPlatform(popup.currentAchievement);
}

void GoOnToList(int) {
    // Set before the push, for OpenList to use up. The announcement has no open and is not kept as
    // a root page, so a back button on the list would lead to nothing that can be rebuilt.
    popup.disableBackButton = true;
    PushPage(popupid::PROFILE_ACHIEVEMENTS);
}

}  // namespace

const Page achievementsPage{.open = OpenList};
const Page achievementWonPage{.start = StartAnnouncement, .button = GoOnToList};

void BuildAchievementList() {
    popup.achievementsMenuItemContainer = Ui().Container({.id = "achievementsmenuitemContainer"});
    for (int slot = 0; slot < Achievements::kCount; ++slot) {
        achievement& row = popup.achievements[slot];
        row.trophyPic =
            Ui().Under(popup.achievementsMenuItemContainer)
                .MultiPicture({.id = "achievementspic",
                               .at = {0, 197 - 94 * (slot % kRowsPerPage)},
                               .frames = {"AchievementReward_Locked.png", "AchievementReward_Unlocked.png"}});
        // The texts hang under the picture, so moving or hiding the picture takes them along.
        const Nui::Builder onRow = Ui().Under(row.trophyPic);
        row.textTitle = onRow.Text({.id = "achievementtitle", .at = {0, 38}, .scale = 0.35f});
        row.textTask = onRow.Text({.id = "achievementtask", .at = {0, 2}, .scale = 0.4f, .colour = titlecol});
    }
}

// Undoes what a showing may have left behind: the dark gold of won tasks, and any tint on the row
// pictures.
void ResetAchievementList() {
    Hide({popup.achievementsMenuItemContainer});
    for (const achievement& row : popup.achievements) {
        row.trophyPic->SetColour(engine::kWhite);
        row.textTask->SetColour(titlecol);
    }
}

// Counts from 0 while the player sees 1 and 2. For page 1, slots 5 to 9 show, the counter ends in
// "2/2" and stands on the right, and the button for the page already open is hidden.
void TurnAchievementsTo(int page) {
    for (int slot = 0; slot < Achievements::kCount; ++slot)
        popup.achievements[slot].trophyPic->SetHiddenRecursive(slot / kRowsPerPage != page);
    popup.page1Button->SetHiddenRecursive(page == 0);
    popup.page2Button->SetHiddenRecursive(page == 1);
    ShowText(popup.popuptext2, fmt::format("{} {}/2", Text("pageMess"), page + 1),
             {.x = page == 0 ? -100 : 100, .y = -288, .scale = 0.4f});
}

}  // namespace Popup
