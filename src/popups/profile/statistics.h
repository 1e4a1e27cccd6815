// The statistics table. Its heading, the player's status level, also tops the quest pages.
#pragma once

#include <array>
#include <string>

#include "toolkit/build.h"

namespace Popup {

inline constexpr Color gold = Color::FromBytes(254, 195, 67);
// The element of statsLabel and statsDataLabel that is the heading rather than a row.
inline constexpr int kStatusLevelRow = 7;

struct StatisticsState {
    NuiContainer* statsMenuItemContainer = nullptr;
    std::array<NuiText*, 11> statsLabel{};
    std::array<NuiText*, 11> statsDataLabel{};
    NuiPicture* statsPanel = nullptr;
    NuiPicture* spacerAbar = nullptr;

    // Slow to count, so they are taken once on the way to the page.
    int statswholenumwords = 0;
    int statswholenumpuzzles = 0;
};

void BuildStatistics();
void ResetStatistics();
void CountStatisticsTotals();

// The player starts at level 1 and gains one for every three quests.
int StatusLevel();
const std::string& StatusLevelName(int level);
void ShowStatusLevel(int level);

}  // namespace Popup
