// The streak page's controls: the count in its flames, the week's strip of ticks and the streak save.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/build.h"

namespace Popup {

inline constexpr std::array<std::string_view, 7> daysstrings{"moMess", "tuMess", "weMess", "thMess",
                                                             "frMess", "saMess", "suMess"};

struct StreakControls {
    NuiContainer* daysbox = nullptr;
    NuiMultiPicture* streakflame = nullptr;
    NuiMultiPicture* streakflame2 = nullptr;
    NuiMultiPicture* StreakBigNumberHundreds = nullptr;
    NuiMultiPicture* StreakBigNumberTens = nullptr;
    NuiMultiPicture* StreakBigNumberUnits = nullptr;
    // Where the digits rest.
    float hundredsstartX = 0;
    float tensstartX = 0;
    float unitsstartX = 0;

    std::array<NuiText*, 7> daystext{};
    std::array<NuiPicture*, 7> daysempty{};
    std::array<NuiPicture*, 7> daysticks{};
    NuiPicture* daysstreaksave = nullptr;
    NuiPicture* daysrewardgraphic = nullptr;
    NuiPicture* streaksaveusedbox = nullptr;
    NuiText* streaksaveusedtext = nullptr;

    NuiButton* ownstreaksavepicture = nullptr;
    NuiMultiPicture* StreakSaveExplainPopup = nullptr;
    NuiFlowingText* StreakSaveExplainPopupText = nullptr;
    NuiButton* StreakSaveExplainPopupXButton = nullptr;
};

void BuildStreakPanel();
void ResetStreakPanel();
// Shows a count, up to 999.
void SortBigStreakNumber(int ssk);
// Monday is 0.
int GetDayOfWeek();

// Has the next streak page count up from the beginning. The caller queues it.
void ResetStreakAnimation();

}  // namespace Popup
