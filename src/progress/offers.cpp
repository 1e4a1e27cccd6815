/*
 * Works out whether a sale is on and how long a special offer has left, and stores the offer and
 * promotion settings. Sale setup clears both flags first, so a sale that has ended or gives way to
 * an offer does not linger.
 */
#include "progress/offers.h"

#include <algorithm>

#include "data/config_handler.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "progress/time_values.h"

namespace PlayerProgress {

void SetupSaleIfRequired() {
    CoinsOnSale = false;
    TokensOnSale = false;
    // Returning here also leaves the extra percentages alone, so the sale's values do not replace
    // those of the running offer.
    if (CoinsOnSpecialOffer == 1 || TokensOnSpecialOffer == 1) return;

    SaleEndDate = ConfigHandler::GetInt("SaleEndDate");
    CoinsExtraPercentage = ConfigHandler::GetInt("CoinsExtra");
    TokensExtraPercentage = ConfigHandler::GetInt("TokensExtra");

    const int today = TodaysOfferDate();
    // Numbers in yyyymmdd form sort in calendar order, so plain comparison works, and both the
    // first and last day count.
    const bool running = ConfigHandler::GetInt("SaleOn") == 1 &&
                         today >= ConfigHandler::GetInt("SaleStartDate") && today <= SaleEndDate;
    CoinsOnSale = running && CoinsExtraPercentage > 0;
    TokensOnSale = running && TokensExtraPercentage > 0;
}

void SetSpecialOfferTimeStamp(int seconds) {
    StoreSetting(SpecialOfferTimeStamp, GetTimeStamp() + seconds);
}

int SpecialOfferSecondsLeft() {
    const int lastYear = (engine::IsLeapYear(engine::Now().year() - 1) ? 366 : 365) * SecondsPerDay;
    const int left = SpecialOfferTimeStamp - GetTimeStamp();
    // An offer of 300 seconds made 100 seconds before the end of a 365-day year has the stamp
    // 31536200. Ten seconds into the new year the difference is 31536190, more than half a year,
    // so the year's 31536000 seconds come off and 190 remain.
    return std::max(left > lastYear / 2 ? left - lastYear : left, 0);
}

void SwitchOffSpecialOffer() {
    StoreSetting(CoinsOnSpecialOffer, 0);
    StoreSetting(TokensOnSpecialOffer, 0);
}

void SetSpecialOffer1LastDateOffered() {
    StoreSetting(SpecialOffer1LastDateOffered, TodaysOfferDate());
}

void SetSpecialOffer2LastDateOffered() {
    StoreSetting(SpecialOffer2LastDateOffered, TodaysOfferDate());
}

void SetSpecialOffer3LastDateOffered() {
    StoreSetting(SpecialOffer3LastDateOffered, TodaysOfferDate());
}

void SetSpecialOffer4LastDateOffered() {
    StoreSetting(SpecialOffer4LastDateOffered, TodaysOfferDate());
}

void AdvancePromoOrSocial() {
    SetPromoOrSocial(PromoOrSocial > 0 ? 0 : PromoOrSocial + 1);
}

void SetPuzzlesCompleteWhenWendrakeShown(int puzzlesCompleted, int timesShown) {
    StoreSetting(puzzlescompletedwhenWendrakeLastShown, puzzlesCompleted);
    StoreSetting(wendrakenumtimesshown, timesShown);
}

}  // namespace PlayerProgress
