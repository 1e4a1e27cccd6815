// Sales, the four special offers and the promotions. The controller decides when they run.
#pragma once

#include "progress/saving.h"

namespace PlayerProgress {

inline bool CoinsOnSale = false;
inline bool TokensOnSale = false;
// The last day of the sale, yyyymmdd.
inline int SaleEndDate = 0;
inline int salepromotionthreshold = 0;
inline int salepromotiontimer = 0;

// 1 while a special offer runs, which it does until the GetTimeStamp value SpecialOfferTimeStamp.
inline int CoinsOnSpecialOffer = 0;
inline int TokensOnSpecialOffer = 0;
inline int SpecialOfferTimeStamp = 0;
// The bonus of the running sale or offer.
inline int CoinsExtraPercentage = 0;
inline int TokensExtraPercentage = 0;

// From the configuration.
inline int SpecialOffer1Available = 0, SpecialOffer1LowCoinsThreshold = 0, SpecialOffer1TimeOnOffer = 0,
           SpecialOffer1DaysBetween = 0, SpecialOffer1CompletedPuzzles = 0, SpecialOffer1Extra = 0;
inline int SpecialOffer2Available = 0, SpecialOffer2LowCoinsThreshold = 0,
           SpecialOffer2TimeSinceLastPurchase = 0, SpecialOffer2TimeOnOffer = 0, SpecialOffer2DaysBetween = 0,
           SpecialOffer2CompletedPuzzles = 0, SpecialOffer2Extra = 0;
inline int SpecialOffer3Available = 0, SpecialOffer3LowTokensThreshold = 0, SpecialOffer3TimeOnOffer = 0,
           SpecialOffer3DaysBetween = 0, SpecialOffer3CompletedPuzzles = 0, SpecialOffer3Extra = 0;
inline int SpecialOffer4Available = 0, SpecialOffer4LowCoinsThreshold = 0,
           SpecialOffer4TimeSinceLastPurchase = 0, SpecialOffer4TimeOnOffer = 0, SpecialOffer4DaysBetween = 0,
           SpecialOffer4CompletedPuzzles = 0, SpecialOffer4Extra = 0;
inline int promoQOLT = 0, promoQUPR = 0, promoQIRN = 0, promoQAVE = 0, promoQEMD = 0, promoQOSH = 0,
           promoQUBL = 0;

// yyyymmdd; -1 for never.
inline int SpecialOffer1LastDateOffered = 0, SpecialOffer2LastDateOffered = 0,
           SpecialOffer3LastDateOffered = 0, SpecialOffer4LastDateOffered = 0;

// Alternates between 0 and 1.
inline int PromoOrSocial = 0;

// The invitation to Wendrake. Loading always switches it off, whatever the configuration says.
inline bool AllowWendrake = false;
inline int WendrakeInitialFreeCoins = 10;
inline int WendrakeInitialFreeTokens = 5;
inline int WendrakeMaxTimesShown = 3;
inline int WendrakeMinimumPuzzlesThenShow = 12;
inline int WendrakePuzzlesBetweenShow = 10;
inline int puzzlescompletedwhenWendrakeLastShown = 0;
inline int wendrakenumtimesshown = 0;
inline int wendrakeUserHasEngaged = 0;

// Decides from the configuration and the date whether a sale is on. A running special offer wins.
void SetupSaleIfRequired();
// The running offer ends this many seconds from now.
void SetSpecialOfferTimeStamp(int seconds);
// Seconds until the running offer ends, 0 once it has. The stamp counts from the start of the year in which
// the offer was made, so an offer made before New Year is measured against that year's length.
int SpecialOfferSecondsLeft();
void SwitchOffSpecialOffer();
// Each records today.
void SetSpecialOffer1LastDateOffered();
void SetSpecialOffer2LastDateOffered();
void SetSpecialOffer3LastDateOffered();
void SetSpecialOffer4LastDateOffered();

void AdvancePromoOrSocial();
void SetPuzzlesCompleteWhenWendrakeShown(int puzzlesCompleted, int timesShown);

inline void SetPromoOrSocial(int val) {
    StoreSetting(PromoOrSocial, val);
}
inline void SetWendrakeHasEngaged() {
    StoreSetting(wendrakeUserHasEngaged, 1);
}

}  // namespace PlayerProgress
