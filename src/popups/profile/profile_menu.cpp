// The progress menu, which leads to the quests, trophies, achievements, statistics and streak.
#include "game/example.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"

namespace Popup {
namespace {

using enum popupid;

struct Entry {
    std::string_view caption;
    popupid page = NONE;
};

// The index is the row on screen as well as the button number, so reordering the entries needs no
// other change here. Entry 3 stands at 172 - 122 * 3 = -194.
constexpr Entry kEntries[] = {{"questsMess", QUESTS_MENU},
                              {"trophiesMess", PROFILE_TROPHIES},
                              {"achievementsMess", PROFILE_ACHIEVEMENTS},
                              {"statsMess", PROFILE_STATS},
                              {"streakMess", SHOW_STREAK_STATUS}};

void Open() {
    TurnOffEverything();
    ShowTitle("progressMess");
    for (int row = 0; row < std::ssize(kEntries); ++row)
        ShowButton(row, kEntries[row].caption, {.y = 172 - 122 * row});
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_PROGRESS_PAGE_SHOWN);
}

void Press(int number) {
    // A number beyond the entries is ignored; it would otherwise read past the table.
    if (number >= std::ssize(kEntries)) return;
    const popupid page = kEntries[number].page;
    // A pushed page runs its open but not its start, and it is the start of the statistics page
    // that counts the totals. Without this they would be stale or zero.
    if (page == PROFILE_STATS) CountStatisticsTotals();
    // Clears what an earlier request may have left, so the streak page does not count up when
    // opened from here.
    if (page == SHOW_STREAK_STATUS) popup.showstreakanimation = false;
    PushPage(page);
}

}  // namespace

const Page profileMenuPage{.start = RootPage, .open = Open, .button = Press};

}  // namespace Popup
