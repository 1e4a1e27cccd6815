// The store's menu, which counts a running sale or offer down, and the pages that lead to the store when the
// player is short of coins or tokens.
#include <fmt/format.h>

#include <utility>

#include "game/example.h"
#include "game/offer_nudges.h"
#include "play/info.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "popups/store/shelf.h"
#include "progress/currency.h"
#include "progress/settings.h"
#include "progress/time_values.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;
using Example::setUpFlurryAnalyticsEvent;
using enum Example::flurryEvent;
using enum popupid;

void ShowMenuRow(int button, std::string_view caption, NuiPicture* icon) {
    ShowButton(button, caption);
    // The icon takes its height from the button, which keeps the two level wherever the row is
    // put.
    Show(icon, {.y = popup.popupButton[button]->localPositionY()});
}

// Runs on every step of the menu, so the badge has to be hidden again when a promotion ends with
// the menu open.
void MarkMenuRow(int button, const Shelf& shelf) {
    if (const auto promotion = shelf.RunningPromotion())
        ShowPromotionBadge(button, *promotion, {-210, popup.popupButton[button]->localPositionY()});
    else
        Hide({popup.saleLabelPicture[button]});
}

void ShowCountdown(std::string_view headingKey, int seconds) {
    ShowText(popup.popuptext2, Text(headingKey), {.y = -268});
    ShowText(popup.popuptext3, progress::makeatimestring(seconds, false), {.y = -318});
}

void StepMenu() {
    // The special offer is tested before the sale, the same order as in Shelf::RunningPromotion,
    // so countdown and badges favour the same promotion.
    if (Example::IsSpecialOfferRunning())
        ShowCountdown("specialoffertimeremainingMess", Example::SpecialOfferSecondsLeft());
    else if (Example::IsSaleRunning())
        ShowCountdown("saletimeremainingMess", Example::SaleSecondsLeft());
    else
        Hide({popup.popuptext2, popup.popuptext3});
    MarkMenuRow(0, CoinShelf());
    MarkMenuRow(1, TokenShelf());
}

void OpenMenu() {
    setUpFlurryAnalyticsEvent(FE_STORE_MENU_CLICKED);
    ShowBackButton();
    TurnOffEverything();
    ShowTitle("storeMess");
    ShowMenuRow(0, "coinsMess", popup.PauseIconStoreCoins);
    ShowMenuRow(1, "tokensMess", popup.PauseIconStoreTokens);
    if (!popup.removespecialitems) ShowMenuRow(2, "specialsMess", popup.PauseIconStoreSpecials);
    // Has to follow the rows, because the badges are placed at the heights of their buttons. It
    // also fills in the countdown before the first step.
    StepMenu();
}

void PressOnMenu(int number) {
    constexpr popupid pages[] = {STORE_COINS, STORE_TOKENS, STORE_SPECIALS};
    // The row number is the index into pages, so both must keep the same order. Numbers above 2
    // are ignored.
    if (number < std::ssize(pages)) PushPage(pages[number]);
}

// One page serves both shortages, and this test tells them apart. Any id other than
// NOT_ENOUGH_COINS is treated as a shortage of tokens.
bool IsShortOfCoins() {
    return popup.popupID == NOT_ENOUGH_COINS;
}

// The first shortage of coins in the player's life is met with a gift.
bool IsGiftDue() {
    // The flag is set when the player presses the button, not when the gift is announced. Closing
    // the page without pressing leaves the gift due for the next time.
    return IsShortOfCoins() && !progress::givenfreecoinsflag;
}

void DrawShortage() {
    ShowTitle(IsShortOfCoins() ? "notenoughcoinsMess" : "notenoughtokensMess", {.y = 330, .scale = 0.7f});
    ShowButton(0, IsGiftDue() ? "okMess" : "getmoreMess", {.y = -50});
    if (IsGiftDue())
        ShowText(popup.popuptext1,
                 fmt::format("{}{}{}", Text("coinsgiftMess"), progress::GiftCoins, Text("coinsgift2Mess")),
                 {.y = 152});
    setUpFlurryAnalyticsEvent(IsShortOfCoins() ? FE_GET_MORE_COINS_POPUP_SHOWN
                                               : FE_GET_MORE_TOKENS_POPUP_SHOWN);
}

void OpenShortage() {
    TurnOffEverything();
    DrawShortage();
    // Reads the flag and clears it in one step, so the back button replaces the x only for the
    // opening that came from the quick start.
    if (!std::exchange(popup.fromquickstart, false)) return;
    ShowBackButton();
    Hide({popup.xButton});
}

void PressOnShortage(int number) {
    // The gift must be ruled out before the flag is set further down. Once it is set, IsGiftDue
    // turns false and the same press would lead to the store.
    if (number == 0 && !IsGiftDue()) {
        if (IsShortOfCoins()) popup.showncoinstorefromhint = true;
        setUpFlurryAnalyticsEvent(IsShortOfCoins() ? FE_GET_MORE_COINS_OK_CLICKED
                                                   : FE_GET_MORE_TOKENS_OK_CLICKED);
        return PushPage(IsShortOfCoins() ? STORE_COINS : STORE_TOKENS);
    }
    if (number == 0) {
        progress::Setgivenfreecoinsflag();
        // AddCurrency only works out the new total here, and SetCoins receives it.
        progress::SetCoins(progress::AddCurrency(progress::Coins, progress::GiftCoins));
    }
    // Reached after the gift and for any button other than 0. The way to the store has already
    // returned.
    Dismiss(Clock::Running);
    UseCloseSound();
}

void CloseShortage() {
    // Only a shortage of coins concerns the reveal-a-letter button, and only if it is on show.
    // Closing a shortage of tokens leaves it alone.
    if (IsShortOfCoins() && !info.RevealALetterButton->hidden()) {
        popup.showncoinstorefromhint = true;
        Info::SwitchOnRevealAletterButton();
    }
    CloseAndRunClock();
}

}  // namespace

const Page storeMenuPage{.open = OpenMenu, .step = StepMenu, .button = PressOnMenu};
// Start draws over what is there, while open first clears the page.
const Page shortagePage{
    .start = DrawShortage, .open = OpenShortage, .button = PressOnShortage, .close = CloseShortage};

}  // namespace Popup
