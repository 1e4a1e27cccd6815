// The groups of popup controls. They are built, and therefore drawn, in the order of this list.
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "popups/puzzle/result_cup.h"

namespace Popup {
namespace {

constexpr float kContainerY = -20;
constexpr float kFatScreenContainerY = kContainerY - kFatScreenDrop;

struct ControlGroup {
    void (*build)() = nullptr;
    // Hides the group and puts it back in its resting layout.
    void (*reset)() = nullptr;
};

constexpr ControlGroup kGroups[] = {
    {BuildToast},
    {BuildBackdrop, ResetFrame},

    // Panels of their own, which lie under the frame's buttons.
    {BuildInvitation, ResetInvitation},
    {BuildRoulette, ResetRoulette},
    {BuildBundlePanel},
    {BuildQuickStart, ResetQuickStart},
    {BuildPrizeCrossword, ResetPrizeCrossword},
    {BuildRatePrompt, ResetRatePrompt},
    {BuildResultCup, HideResultCup},

    {BuildHeading},
    {BuildBundleCloseButton},
    {BuildButtons},

    // The streak.
    {BuildStreakPanel, ResetStreakPanel},
    {BuildLateLabels},

    {BuildMenuIcons},
    {BuildChest, ResetChest},

    // The store.
    {BuildStore, ResetStore},

    {BuildBadges, ResetIconsAndBadges},

    // Quests, statistics and achievements.
    {BuildTrophyCircles},
    {BuildQuestBoard, ResetQuestBoard},
    {BuildStatistics, ResetStatistics},
    {BuildAchievementList, ResetAchievementList},

    // Daily rewards.
    {BuildRewardCalendar, ResetRewardCalendar},

    // Page and style buttons.
    {BuildPageButtons, ResetPageButtons},

    // The diary.
    {BuildDiary, ResetDiary},

    // Trophies and volume sliders.
    {BuildTrophySets, ResetTrophies},
    {BuildSettingsControls, ResetSettingsControls},
};

}  // namespace

Nui::Builder Ui() {
    return {.art = example.popupBlendRenderer,
            .font = example.popupFontRenderer,
            .parent = popup.popupContainer,
            .depth = 5,
            .beforeTap = FrontEnd::VibrateForButtonPress};
}

void TurnOffEverything() {
    for (const ControlGroup& group : kGroups)
        if (group.reset) group.reset();
}

}  // namespace Popup

void Popup2::CreatePopup() {
    Grid::SetupColourSwatches();
    popup.textCol = grid.popuptextcol;
    popup.popupContainer =
        Popup::Ui()
            .Under(example.root)
            .Container(
                {.id = "popupContainer",
                 .at = {0, ByScreen(Popup::kFatScreenContainerY, Popup::kContainerY, Popup::kContainerY)}});
    for (const Popup::ControlGroup& group : Popup::kGroups) group.build();
    popup.popupContainer->SetHiddenRecursive(true);
    popup.popupStatus = Popup::popupstatus::START;
}
