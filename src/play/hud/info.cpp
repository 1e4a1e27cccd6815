/*
 * Puts the bar together and drives its parts. CreateInfo builds the container, the buttons and the
 * counters, Update runs their steps for a frame, and MoveHeadingsBar shifts the pieces as one.
 */
#include "play/info.h"

#include "play/grid.h"

namespace Info {

void CreateInfo() {
    Grid::SetupColourSwatches();
    info.allowshowfreetokensbutton = false;
    info.topTouchButtonsContainer = Grid::ScreenBuilder(10).Container({.id = "topTouchButtonsContainer"});
    info.topTouchButtonsContainer->SetLockedRecursive(true);
    CreatePauseButtons();
    CreateHintButtons();
    CreateCounters();
}

void Update() {
    // Until CreateInfo has run there are no controls to update.
    if (!info.topTouchButtonsContainer) return;
    BounceRevealLabel();
    UpdatePauseButtons();
    grid.toggleButton->SetUpColour(info.flashMapViewButton ? Grid::FlashGrey() : engine::kWhite);
    UpdateCounters();
    UpdateMapButtons();
}

void MoveHeadingsBar(float aimy) {
    // The shared offset is worked out once, and the heights keep the pieces apart: with an offset
    // of 0 the bar is at 380 and the counts at 368.
    const auto place = [y = aimy + grid.HUDBoxOffset](std::initializer_list<NuiBaseControl*> controls,
                                                      float height) {
        for (NuiBaseControl* control : controls) control->SetLocalPositionY(y + height);
    };
    place({info.topTouchButtonsContainer}, -100);
    place({info.pauseButton, info.salepauseButton, info.vcText2}, 386);
    place({grid.HudBar}, 380);
    place({info.tokensText, info.vcText, info.progressText}, 368);
}

std::string ReplaceFirst(std::string text, std::string_view search, std::string_view replace) {
    // Later matches stay. A text without a match comes back unchanged, and an empty search matches
    // at the start, which puts the replacement in front.
    const std::size_t at = text.find(search);
    if (at != std::string::npos) text.replace(at, search.size(), replace);
    return text;
}

}  // namespace Info
