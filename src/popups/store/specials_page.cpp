// The coin doubler and the removal of adverts, and the popup that advertises the doubler.
#include "game/example.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/exchange.h"

namespace Popup {
namespace {

using Example::setUpFlurryAnalyticsEvent;
using enum Example::flurryEvent;

void ShowSpecial(int item, bool owned, NuiButton* box, NuiFlowingText* line, NuiFlowingText* price) {
    // An item beyond the configured count is left undrawn, and its box isn't touched.
    if (item >= Exchange::m_component->numSpecialItems) return;
    Show(box);
    box->SetLocked(owned);
    line->SetText(Text(Exchange::m_component->GetItemNameForSpecialNumber(item, 1)));
    price->SetText(owned ? Text("purchasedMess") : Text("buyMess") + PriceLabel());
    // The item number doubles as the tick's index. The tick is placed relative to the box, so for
    // the doubler at (-140, 82) it lands at (-40, 22).
    if (owned)
        ShowTick(item,
                 {.x = box->localPositionX() + 100, .y = box->localPositionY() - 60, .colour = {0, 1, 0}});
}

void OpenSpecials() {
    setUpFlurryAnalyticsEvent(FE_SPECIALS_MENU_CLICKED);
    TurnOffEverything();
    ShowBackButtonUnlessAtBottom();
    ShowTitle("specialsMess");
    // Items 0 and 1 are positions in the exchange's list of specials, so this order has to follow
    // that list.
    ShowSpecial(0, PlayerProgress::CoinDoubler == 1, popup.CoinDoublerButton, popup.coindoublertext2,
                popup.coindoublerpricetext);
    ShowSpecial(1, PlayerProgress::NoAdverts == 1, popup.RemoveAdsButton, popup.removeadstext2,
                popup.removeadspricetext);
}

// Shared by both ways into the advert, which differ only in the heights of text and button. The
// showing is logged each time it is drawn, so coming back to the page counts again.
void DrawAdvert(float textY, float buttonY) {
    setUpFlurryAnalyticsEvent(FE_BUY_COIN_DOUBLER_AD_SHOWN);
    TurnOffEverything();
    ShowTitle("COINDOUBLERMess", {.y = 330, .scale = 0.7f});
    ShowText(popup.popuptext1, Text("specialsadMess"), {.y = textY, .scale = 0.6f});
    ShowButton(0, "takemetothestoreMess", {.y = buttonY});
}

void StartAdvert() {
    DrawAdvert(152, -158);
    KeepAsRootPage();
}

void OpenAdvert() {
    DrawAdvert(220, -22);
}

// The number is ignored, since the advert shows a single numbered button.
void GoToSpecials(int) {
    setUpFlurryAnalyticsEvent(FE_BUY_COIN_DOUBLER_AD_CLICKED);
    PushPage(popupid::STORE_SPECIALS);
}

}  // namespace

// Start and open are the same function, so the page looks the same whichever of them runs.
const Page specialsPage{.start = OpenSpecials, .open = OpenSpecials};
const Page coinDoublerAdvertPage{.start = StartAdvert, .open = OpenAdvert, .button = GoToSpecials};

}  // namespace Popup
