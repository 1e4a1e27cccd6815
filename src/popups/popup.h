// The popups: every modal page of the game. machine/machine.h says how one is asked for, machine/page.h how
// one is written.
#pragma once

#include "popups/frame/badges.h"
#include "popups/frame/frame.h"
#include "popups/frame/layout.h"
#include "popups/frame/toast.h"
#include "popups/machine/adverts.h"
#include "popups/machine/buttons.h"
#include "popups/machine/input_lock.h"
#include "popups/machine/machine.h"
#include "popups/machine/page.h"
#include "popups/puzzle/quick_start.h"
#include "popups/puzzle/section_complete.h"
#include "popups/rewards/chest.h"
#include "popups/rewards/roulette.h"

// Profile, quests, trophies, settings and the store.
#include "popups/adverts/panels.h"
#include "popups/profile/achievement_list.h"
#include "popups/profile/statistics.h"
#include "popups/profile/trophies.h"
#include "popups/quests/quest_board.h"
#include "popups/settings/page_buttons.h"
#include "popups/settings/settings.h"
#include "popups/store/store.h"

// Daily rewards, gifts, the streak and the diary.
#include "popups/daily/gift.h"
#include "popups/daily/reward_calendar.h"
#include "popups/diary/diary.h"
#include "popups/streak/prize_box.h"
#include "popups/streak/streak_panel.h"

namespace Popup {

// clang-format off
struct State :
    // Profile, quests, trophies, settings and the store.
    QuestBoardState,
    StatisticsState,
    AchievementListState,
    TrophyState,
    PageButtonControls,
    SettingsControls,
    StoreState,
    PromptPanels,

    // Daily rewards, gifts, the streak and the diary.
    RewardCalendarControls,
    GiftState,
    StreakControls,
    PrizeBoxControls,
    DiaryState,

    // The machine, the frame, puzzles and their rewards.
    MachineState,
    FrameControls,
    BadgeControls,
    ToastState,
    QuickStartControls,
    ChestState,
    RouletteState {
    // Reported with advert events.
    int AdClickedStatus = 0;
};
// clang-format on

}  // namespace Popup

inline Popup::State popup;
