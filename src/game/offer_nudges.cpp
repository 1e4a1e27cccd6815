/*
 * Checks on each frame whether the section map should put up an invitation, a sale, a special
 * offer or a store page. The candidates are tried in that order and the first that queues a popup
 * ends the search. Special offers are described in a table that refers straight to the live
 * progress values, so IsDue and MakeSpecialOffer serve all of them. Starting an offer writes its
 * flag, its extra and its end time back to player progress, and the running offer then holds back
 * sales and further offers.
 */
#include "game/offer_nudges.h"

#include "data/config_handler.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/exchange.h"
#include "progress/offers.h"
#include "progress/puzzle_status.h"
#include "progress/time_values.h"

namespace Example {
namespace {

using namespace PlayerProgress;
using enum Popup::popupid;

// Holds references, so a const wallet always shows the current balance and can still switch its
// offer on.
struct Wallet {
    const int& balance;
    const int& totalPurchased;
    const int& dateOfLastPurchase;
    int& onSpecialOffer;
    int& extraPercentage;
};

const Wallet kCoins{Coins, TotalCoinsPurchased, DateOfLastCoinsPurchase, CoinsOnSpecialOffer,
                    CoinsExtraPercentage};
const Wallet kTokens{Tokens, TotalTokensPurchased, DateOfLastTokensPurchase, TokensOnSpecialOffer,
                     TokensExtraPercentage};

// The conditions are references too, so values that change after start-up are seen at the next
// check. The wallets must be defined before the table that refers to them.
struct Offer {
    Popup::popupid page;
    const Wallet& wallet;
    const int& available;
    const int& sectionsNeeded;
    const int& lowBalance;
    // Null for an offer to players who have never bought.
    const int* daysSincePurchase;
    const int& daysBetween;
    const int& minutes;
    const int& extra;
    const int& lastDateOffered;
    void (*recordToday)();
};

// The order is the priority: when several offers are due, the first one runs.
const Offer kOffers[] = {
    {PROMOTE_SPECIALOFFER1, kCoins, SpecialOffer1Available, SpecialOffer1CompletedPuzzles,
     SpecialOffer1LowCoinsThreshold, nullptr, SpecialOffer1DaysBetween, SpecialOffer1TimeOnOffer,
     SpecialOffer1Extra, SpecialOffer1LastDateOffered, SetSpecialOffer1LastDateOffered},
    {PROMOTE_SPECIALOFFER2, kCoins, SpecialOffer2Available, SpecialOffer2CompletedPuzzles,
     SpecialOffer2LowCoinsThreshold, &SpecialOffer2TimeSinceLastPurchase, SpecialOffer2DaysBetween,
     SpecialOffer2TimeOnOffer, SpecialOffer2Extra, SpecialOffer2LastDateOffered,
     SetSpecialOffer2LastDateOffered},
    {PROMOTE_SPECIALOFFER3, kTokens, SpecialOffer3Available, SpecialOffer3CompletedPuzzles,
     SpecialOffer3LowTokensThreshold, nullptr, SpecialOffer3DaysBetween, SpecialOffer3TimeOnOffer,
     SpecialOffer3Extra, SpecialOffer3LastDateOffered, SetSpecialOffer3LastDateOffered},
    {PROMOTE_SPECIALOFFER4, kTokens, SpecialOffer4Available, SpecialOffer4CompletedPuzzles,
     SpecialOffer4LowCoinsThreshold, &SpecialOffer4TimeSinceLastPurchase, SpecialOffer4DaysBetween,
     SpecialOffer4TimeOnOffer, SpecialOffer4Extra, SpecialOffer4LastDateOffered,
     SetSpecialOffer4LastDateOffered},
};

bool IsStorePageUp() {
    // Relies on the store pages standing next to each other in popupid, with these two as the
    // ends.
    return popup.doingPopup && popup.popupID >= STORE_COINS && popup.popupID <= STORE_COINS_AND_NOADS;
}

bool InviteToWendrake() {
    if (!AllowWendrake || wendrakeUserHasEngaged || wendrakenumtimesshown >= WendrakeMaxTimesShown)
        return false;
    const int sections = GetNumberOfSectionsCompleted();
    const int lastShownAt = puzzlescompletedwhenWendrakeLastShown;
    if (sections < WendrakeMinimumPuzzlesThenShow) return false;
    // 0 means it was never shown. Otherwise more than the set number of sections must lie between:
    // shown at 10 with a setting of 5, it returns at 16.
    if (lastShownAt != 0 && sections - lastShownAt <= WendrakePuzzlesBetweenShow) return false;
    Popup::QueueAPopup(WENDRAKE_INVITE_TO_JOIN, false);
    SetPuzzlesCompleteWhenWendrakeShown(sections, wendrakenumtimesshown + 1);
    return true;
}

bool AnnounceSale() {
    if (!IsSaleRunning() || IsSpecialOfferRunning()) return false;
    const float now = engine::GameTime();
    if (now <= salepromotiontimer || GetNumberOfSectionsCompleted() < salepromotionthreshold) return false;
    // The timer holds the game time that must pass before the sale is announced again.
    salepromotiontimer = engine::ToInt(now + ConfigHandler::GetInt("timeBetweenSalePopUps"));
    Popup::QueueAPopup(PROMOTE_THE_SALE, false);
    return true;
}

// Dates are subtracted as yyyymmdd numbers, so the end of a month cuts any wait short. A date ahead of today
// was stored under a clock set forward: it is brought back to today, which then counts as the day of the
// offer.
bool IsDue(const Offer& offer) {
    const int today = TodaysOfferDate();
    // Must come before the wait is worked out. recordToday changes the value behind
    // lastDateOffered, and a date left ahead of today would make the difference negative and block
    // the offer.
    if (offer.lastDateOffered > today) offer.recordToday();
    const Wallet& wallet = offer.wallet;
    if (offer.available != 1 || wallet.balance > offer.lowBalance) return false;
    // -1 means never offered. The wait must be exceeded, not just reached: offered on the 10th
    // with 3 days between, it is due from the 14th.
    if (offer.lastDateOffered != -1 && today - offer.lastDateOffered <= offer.daysBetween) return false;
    if (GetNumberOfSectionsCompleted() < offer.sectionsNeeded) return false;
    // The same pointer splits the players in two: without it the offer is for those who have
    // bought nothing, with it for those whose last purchase is long enough ago.
    if (!offer.daysSincePurchase) return wallet.totalPurchased == 0;
    return wallet.totalPurchased != 0 && today - wallet.dateOfLastPurchase >= *offer.daysSincePurchase;
}

bool MakeSpecialOffer() {
    if (IsSaleRunning() || IsSpecialOfferRunning()) return false;
    for (const Offer& offer : kOffers) {
        if (!IsDue(offer)) continue;
        offer.wallet.onSpecialOffer = 1;
        offer.wallet.extraPercentage = offer.extra;
        offer.recordToday();
        // The table gives the length in minutes, the time stamp takes seconds.
        SetSpecialOfferTimeStamp(offer.minutes * SecondsPerMinute);
        Popup::QueueAPopup(offer.page, false);
        return true;
    }
    return false;
}

void ShowStoreAfterInterstitials() {
    // While a store page is up the flag is left set, so the interstitial is judged once the page
    // has gone.
    if (IsStorePageUp() || !justwatchedaninterstitial) return;
    // Cleared before the count is tested, so each interstitial gets one chance to bring up the
    // store.
    resetjustwatchedaninterstitial();
    const int watched = totalInterstitialsWatched;
    // The store comes up less often as the count grows: at 3, 6 and so on to 18, then at 20, 25
    // and so on to 45, then at 54, 63 and each further multiple of 9.
    const int interval = watched < 20 ? 3 : watched < 50 ? 5 : 9;
    if (watched % interval != 0) return;
    titles.titleboxContainer->SetHiddenRecursive(true);
    // The coins page is for a player short of coins who has spent over 1000 and still holds at
    // least 5 tokens. Everyone else gets the tokens page.
    const bool wantsCoins = Coins < 1000 && TotalCoinsSpent > 1000 && Tokens >= 5;
    Popup::QueueAPopup(wantsCoins ? STORE_COINS_AND_NOADS : STORE_TOKENS_AND_NOADS, false);
}

}  // namespace

void SeeIfPromoteASaleOrSpecialOfferPopup() {
    // Stands before the map check so that an offer also ends in other views. An open store page
    // holds the end back, so the offer does not vanish while the player is looking at it.
    if (IsSpecialOfferRunning() && !IsStorePageUp() && SpecialOfferSecondsLeft() == 0)
        SwitchOffSpecialOffer();
    if (grid.viewMode != Grid::kMapView) return;
    if (InviteToWendrake() || AnnounceSale() || MakeSpecialOffer()) return;
    ShowStoreAfterInterstitials();
}

bool IsSaleRunning() {
    return CoinsOnSale || TokensOnSale;
}

bool IsSpecialOfferRunning() {
    return Exchange::AreCoinsOnSpecialOffer() || Exchange::AreTokensOnSpecialOffer();
}

int SpecialOfferSecondsLeft() {
    // The namespace is needed: without it the name would find this function and call itself for
    // ever.
    return PlayerProgress::SpecialOfferSecondsLeft();
}

int SaleSecondsLeft() {
    // The date is one yyyymmdd number: 20301231 splits into 2030, 12 and 31.
    const auto lastDay =
        engine::DateTime::Make(SaleEndDate / 10000, SaleEndDate / 100 % 100, SaleEndDate % 100);
    if (!lastDay) return 0;
    // One day is added so that the whole last day counts. A sale that is over gives 0, never a
    // negative time.
    return std::max(engine::ToInt((lastDay->AddDays(1) - engine::Now()).totalSeconds()), 0);
}

}  // namespace Example
