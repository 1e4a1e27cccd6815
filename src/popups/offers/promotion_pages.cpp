// The popups of a sale and of the four special offers. Each points to the store and counts down, and turns
// into a notice when its promotion ends.
#include <fmt/format.h>

#include "game/example.h"
#include "game/offer_nudges.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/exchange.h"
#include "progress/offers.h"
#include "progress/time_values.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;
using Example::setUpFlurryAnalyticsEvent;
using enum Example::flurryEvent;
using enum popupid;

const Look kTitleLook{.y = 330, .scale = 0.7f};

// The badge sits at the left end of the button, so both take the same y.
void ShowStoreButton(float y, Promotion promotion) {
    ShowButton(0, "storeMess", {.y = y});
    ShowPromotionBadge(0, promotion, {-240, y});
}

// On a popup's first showing; once the player has been to the store, the button only names it.
void InviteToStore() {
    // Has to follow OpenSale or OpenOffer, which have just put the plain store caption on this
    // label. In the other order the invitation would be overwritten.
    ShowText(popup.popupLabel[0], Text("takemetothestoreMess"), {.y = 30, .scale = 0.575f});
}

void ShowCountdown(int seconds, float y) {
    ShowText(popup.popuptext3, progress::makeatimestring(seconds, false), {.y = y});
}

// Called every frame once the promotion is over, so it must stay harmless when repeated. The
// notice takes over the text that held the countdown. The store button goes, and the X appears
// because an offer hides it at first.
void ShowEnded(std::string_view key) {
    Hide({popup.popuptext1, popup.popuptext2, popup.popupButton[0], popup.saleLabelPicture[0]});
    ShowText(popup.popuptext3, Text(key));
    Show(popup.xButton);
}

void OpenSale() {
    const bool coinsOnly = progress::CoinsOnSale && !progress::TokensOnSale;
    // The coin bonus is quoted when coins alone are on sale. If both are, the text names both but
    // the percentage is the one for tokens.
    const int bonus = coinsOnly ? Exchange::GetCoinsBonusPercentage() : Exchange::GetTokensBonusPercentage();
    const std::string_view what = coinsOnly               ? "coinsonlysaleMess"
                                  : progress::CoinsOnSale ? "coinsandtokenssaleMess"
                                                          : "tokensonlysaleMess";
    TurnOffEverything();
    ShowTitle("salenowonMess", kTitleLook);
    ShowText(popup.popuptext1, Text(what), {.y = 132});
    // A bonus of 100 has a wording of its own; a bonus of 50 gives "50" followed by the stock-up
    // text.
    ShowText(popup.popuptext2, bonus == 100 ? Text("bogofMess") : std::to_string(bonus) + Text("stockupMess"),
             {.y = 2});
    ShowStoreButton(-158, Promotion::Sale);
}

void StartSale() {
    OpenSale();
    InviteToStore();
    setUpFlurryAnalyticsEvent(FE_SALE_POPUP_SHOWN);
    // The page was built above, so it is recorded as it stands. RootPage would have open build it
    // again at the next step and lose the invitation.
    KeepAsRootPage();
}

void StepSale() {
    // Asked anew each frame, because the sale can run out while the popup is on screen.
    if (Example::IsSaleRunning())
        ShowCountdown(Example::SaleSecondsLeft(), -298);
    else
        ShowEnded("saleendedMess");
}

void PressOnSale(int) {
    PushPage(STORE_MENU);
    setUpFlurryAnalyticsEvent(FE_SALE_POPUP_CLICKED);
}

// One row per offer. The extra is held by reference, so the page shows the amount as it is when it
// opens and not as it was at program start.
struct Offer {
    int number;
    const int& extra;
    popupid storePage;
    Example::flurryEvent shown;
    Example::flurryEvent clicked;
};

// The rows follow the order of the ids, and the number is also part of the text keys.
const Offer kOffers[] = {
    {1, progress::SpecialOffer1Extra, STORE_COINS, FE_SPECIALOFFER1_POPUP_SHOWN,
     FE_SPECIALOFFER1_POPUP_CLICKED},
    {2, progress::SpecialOffer2Extra, STORE_COINS, FE_SPECIALOFFER2_POPUP_SHOWN,
     FE_SPECIALOFFER2_POPUP_CLICKED},
    {3, progress::SpecialOffer3Extra, STORE_TOKENS, FE_SPECIALOFFER3_POPUP_SHOWN,
     FE_SPECIALOFFER3_POPUP_CLICKED},
    {4, progress::SpecialOffer4Extra, STORE_TOKENS, FE_SPECIALOFFER4_POPUP_SHOWN,
     FE_SPECIALOFFER4_POPUP_CLICKED},
};

const Offer& CurrentOffer() {
    // PROMOTE_SPECIALOFFER3 gives index 2, the third row, which leads to the token store. The
    // current id must be one of the four offers, or the index leaves the table.
    return kOffers[static_cast<int>(popup.popupID) - static_cast<int>(PROMOTE_SPECIALOFFER1)];
}

void OpenOffer() {
    const Offer& offer = CurrentOffer();
    // For offer 2, the letter "b" gives the key specialoffer2bMess, and an empty letter gives
    // specialoffer2Mess. The extra amount is set between these two pieces.
    const auto piece = [&](std::string_view letter) {
        return Text(fmt::format("specialoffer{}{}Mess", offer.number, letter));
    };
    TurnOffEverything();
    ShowTitle("specialofferMess", kTitleLook);
    ShowText(popup.popuptext1, piece("") + std::to_string(offer.extra) + piece("b"), {.y = 220});
    ShowText(popup.popuptext2, piece("c"), {.y = -180});
    ShowStoreButton(-22, Promotion::SpecialOffer);
}

void StartOffer() {
    OpenOffer();
    InviteToStore();
    // Done here and not in OpenOffer, so it applies to the first showing and not to the return
    // from the store.
    Hide({popup.xButton});
    setUpFlurryAnalyticsEvent(CurrentOffer().shown);
    KeepAsRootPage();
}

void StepOffer() {
    if (Example::IsSpecialOfferRunning())
        ShowCountdown(Example::SpecialOfferSecondsLeft(), -230);
    else
        ShowEnded("specialofferendedMess");
}

void PressOnOffer(int) {
    // Taken before the push, because popupID goes on to name the store page while the event must
    // still be that of the offer.
    const Offer& offer = CurrentOffer();
    PushPage(offer.storePage);
    setUpFlurryAnalyticsEvent(offer.clicked);
}

}  // namespace

const Page salePage{.start = StartSale, .open = OpenSale, .step = StepSale, .button = PressOnSale};
const Page specialOfferPage{
    .start = StartOffer, .open = OpenOffer, .step = StepOffer, .button = PressOnOffer};

}  // namespace Popup
