// Ten rows, five to a page. The daily rewards borrow them for their days.
#pragma once

#include <array>

#include "toolkit/build.h"

namespace Popup {

// For text on the pale half of a row, where plain gold cannot be read.
inline constexpr Color darkGold = Color::FromBytes(150, 95, 0);

struct achievement {
    // The row's background, which carries its texts. Frame 0 is locked, frame 1 won.
    NuiMultiPicture* trophyPic = nullptr;
    NuiText* textTitle = nullptr;
    NuiText* textTask = nullptr;
};

struct AchievementListState {
    // Also the parent of page buttons 1 and 2, the small page buttons, the style buttons and both ticks.
    NuiContainer* achievementsMenuItemContainer = nullptr;
    std::array<achievement, 10> achievements{};
    // The next achievements page has no back button.
    bool disableBackButton = false;
};

void BuildAchievementList();
void ResetAchievementList();
// Page 0 or 1.
void TurnAchievementsTo(int page);

}  // namespace Popup
