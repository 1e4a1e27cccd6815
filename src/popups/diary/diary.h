// The medal diary: a calendar of each day's medal and themed crossword.
#pragma once

#include "popups/diary/calendar.h"
#include "popups/diary/medal_swarm.h"
#include "popups/diary/medal_upgrade.h"
#include "popups/diary/monthly_prize.h"
#include "popups/diary/navigation.h"
#include "popups/diary/single_day.h"

namespace Popup {

inline constexpr Color kDiaryHeadingBlue = Color::FromBytes(48, 80, 201);

struct DiaryState : DiaryCalendarState,
                    DiaryNavigationState,
                    SingleDayState,
                    MedalUpgradeState,
                    MedalSwarmState,
                    MonthlyPrizeState {};

void BuildDiary();
void ResetDiary();

}  // namespace Popup
