/*
 * Draws the pause menu and leads from its buttons to other pages. When the popup starts, StartMenu
 * builds the menu at once and records it as the root; when the player comes back from a pushed
 * page, ReopenMenu builds it again without the back button. Both share ShowMenu for the layout,
 * and OnButton turns the pressed number into a push.
 */
#include "data/build_identity.h"
#include "game/android_quit.h"
#include "game/example.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/exchange.h"
#include "progress/offers.h"

namespace Popup {
namespace {

using enum popupid;
using enum Example::CBStatus;

enum Button {
    kStore = 0,
    kProgress = 1,
    kDailyRewards = 2,
    kMore = 5,
    kMoreGames = 6,
    kSettings = 8,
    kMainMenu = 9
};

// Row 0 stands at 172 and the rows go down in steps of 122, so row 3 is at -194 and row 4 at -316.
constexpr float RowY(int row) {
    return 172.f - 122.f * row;
}

// The button number doubles as the row, which holds for numbers 0 to 2. A half row passes its row
// separately: kSettings as a row would land at 172 - 976 = -804.
void ShowWideRow(Button button, std::string_view key, NuiPicture* icon) {
    ShowButton(button, key, {.y = RowY(button)});
    Show(icon, {.y = RowY(button)});
}

void ShowHalfRow(Button button, std::string_view key, int row) {
    ShowButton(button, key, {.y = RowY(row)});
    Place(popup.popupLabel[button], {.y = 29, .scale = 0.55f, .width = 260});
}

void ShowSaleBadge(float x) {
    // A special offer takes precedence over a sale when both are on.
    const bool specialOffer = Exchange::AreCoinsOnSpecialOffer() || Exchange::AreTokensOnSpecialOffer();
    if (!specialOffer && !PlayerProgress::CoinsOnSale && !PlayerProgress::TokensOnSale) return;
    Show(popup.saleLabelPicture[0], {.x = x, .y = RowY(kStore)});
    ShowText(popup.saleLabelText[0], Text(specialOffer ? "specialofferMess" : "saleMess"),
             {.y = specialOffer ? 30 : 20});
}

void ShowMenu(bool withMoreGames, float badgeX) {
    ShowTitle("pauseMess");
    ShowWideRow(kStore, "storeMess", popup.PauseIconStore);
    ShowWideRow(kProgress, "progressMess", popup.PauseIconProgress);
    ShowWideRow(kDailyRewards, "dailyrewardsMess", popup.PauseIconDailyRewards);
    ShowHalfRow(kSettings, "settingsMess", 3);
    ShowHalfRow(kMainMenu, "mainmenuMess", 3);
    ShowHalfRow(kMore, "moreMess", 4);
    // Without a neighbour, the More button moves to the middle of its row.
    withMoreGames ? ShowHalfRow(kMoreGames, "moregamesMess", 4) : Place(popup.popupButton[kMore], {.x = 0});
    ShowSaleBadge(badgeX);

    // The profile menu's last two rows stand where this menu leaves them.
    Place(popup.popupButton[3], {.y = RowY(3)});
    Place(popup.popupButton[4], {.y = RowY(4)});
}

void StartMenu() {
    ShowMenu(example.CBMoreAppsStatus == CB_CACHE_READY, -240);
    if (example.CBMoreAppsStatus == CB_CACHE_FAIL) example.CBMoreAppsStatus = CB_CACHE_NOTREADY;
    KeepAsRootPage();
}

void ReopenMenu() {
    Hide({popup.backButton});
    TurnOffEverything();
    ShowMenu(true, -210);
}

// MAIN_MENU_RETURN is pushed without this, since its own open shows the back button.
void PushWithBack(popupid page) {
    ShowBackButton();
    PushPage(page);
}

void OnButton(int number) {
    switch (number) {
        case kStore: return PushPage(STORE_MENU);
        case kProgress: return PushWithBack(PROFILE_MENU);
        case kDailyRewards: return PushWithBack(DAILY_REWARDS);
        case kMore: return PushPage(SETTINGS_MENU);
        case kSettings: return PushWithBack(SETTINGS_AUDIO);
        case kMainMenu: return PushPage(MAIN_MENU_RETURN);
        case kMoreGames:
            if (AndroidUtils::isAmazonBuild) AndroidQuit::morePressed = true;
            return PushPage(MORE_GAMES);
    }
}

}  // namespace

const Page pausePage{.start = StartMenu, .open = ReopenMenu, .button = OnButton};

}  // namespace Popup
