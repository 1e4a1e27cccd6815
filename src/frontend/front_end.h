// The front end: the start menu with its strip of pack tiles, the switch between the three screens, the
// launchers, the daily roll-over, and the effects and haptics that every screen uses.
//
// Every control is made once, by CreatePuzzleMap and CreateMainMenu; afterwards they are only moved, shown
// and tinted. The active pack and the strip's lists are in packState.
#pragma once

#include "data/pack_state.h"
#include "frontend/daily_rollover.h"
#include "frontend/date_strings.h"
#include "frontend/effects/confetti.h"
#include "frontend/effects/haptics.h"
#include "frontend/effects/puzzle_of_the_day.h"
#include "frontend/launchers.h"
#include "frontend/map_icons.h"
#include "frontend/medal_run/medal_run.h"
#include "frontend/panels/daily_buttons.h"
#include "frontend/panels/event_buttons.h"
#include "frontend/panels/message_box.h"
#include "frontend/panels/pointing_hand.h"
#include "frontend/panels/streak_promo.h"
#include "frontend/screen_switch.h"
#include "frontend/start_menu.h"
#include "frontend/strip/pack_celebration.h"
#include "frontend/strip/pack_tiles.h"
#include "frontend/strip/strip_layout.h"
#include "frontend/strip/strip_touch.h"

namespace FrontEnd {

// clang-format off
struct State : ScreenSwitchState,
               LauncherState,
               MapIconState,
               StartMenuState,
               StripState,
               StripTouchState,
               PackTileState,
               PackCelebrationState,
               DailyButtonState,
               EventButtonState,
               MessageBoxState,
               PointingHandState,
               PuzzleOfTheDayState,
               MedalRunState,
               HapticsState {};
// clang-format on

void Start();
// Effects and celebrations run on every screen; the rest only while the start menu is shown or requested.
void Update();

}  // namespace FrontEnd

inline FrontEnd::State frontEnd;
