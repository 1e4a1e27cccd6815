// The information bar: the counters and the pause button above the grid, and the hint buttons below it.
#pragma once

#include "play/hints/hint_buttons.h"
#include "play/hud/counters.h"
#include "play/hud/map_buttons.h"
#include "play/hud/pause_buttons.h"

namespace Info {

struct State : CounterState, PauseButtonState, HintButtonState, MapButtonState {
    NuiContainer* topTouchButtonsContainer = nullptr;
    // Set by the tips.
    bool flashMapViewButton = false;
};

void CreateInfo();
void Update();

// 0 is the bar's place on the puzzle screen; it waits above the top edge while the start menu is up.
void MoveHeadingsBar(float aimy);

// The text is unchanged when it does not contain `search`.
std::string ReplaceFirst(std::string text, std::string_view search, std::string_view replace);

}  // namespace Info

inline Info::State info;
