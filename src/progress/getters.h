// Plain getters of the progress fields. Reading a field directly is just as good.
#pragma once

#include <string>

#include "progress/adverts.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/event_progress.h"
#include "progress/hints.h"
#include "progress/notifications.h"
#include "progress/offers.h"
#include "progress/puzzle_status.h"
#include "progress/remote_config.h"
#include "progress/settings.h"
#include "progress/streak.h"
#include "progress/words.h"

namespace PlayerProgress {

// clang-format off
inline int GetCoins() { return Coins; }
// The number getters return copies. A caller that keeps the result holds the value of that moment
// and must ask again after the field changes.
inline int GetTokens() { return Tokens; }
inline int GetTotalCoinsSpent() { return TotalCoinsSpent; }
inline int GetTotalCoinsWon() { return TotalCoinsWon; }
// This is a field of its own, apart from Coins, so the two values can differ. Use GetCoins to
// decide what the player can pay.
inline int getCoinsShowing() { return coinsshowing; }
inline int GetRewardedTokens() { return RewardedTokens; }
inline int getLastTokenReward() { return LastTokenReward; }
inline int getlastCoinsReward() { return lastCoinsReward; }
// The one float in this header. Storing it in an int would drop the fraction.
inline float getlastCoinsRewardshowtime() { return lastCoinsRewardshowtime; }
inline int getGiftCoins() { return GiftCoins; }
inline int getMaxRegenTokens() { return MaxRegenTokens; }
inline int getTokenTime() { return TokenTime; }
// The field behind this is PuzzleTime, so search for that name to find where the value changes.
inline int getMainTime() { return PuzzleTime; }

inline int GetNumberOfWordsFound() { return NumberOfWordsFound; }
inline int GetNumberOf3LetterWordsFound() { return HowMany3LetterWords; }
inline int GetNumberOf11LetterWordsFound() { return HowMany11LetterWords; }
inline int GetNumberOfWordsFoundStartingWithA() { return HowManyWordsStartA; }
inline int GetNumberOfWordsFoundEndE() { return HowManyWordsEndE; }
// Returns a reference to the live string, not a copy. When LastWordFound changes, the text seen
// through the reference changes too, so copy it if the old word is still needed afterwards.
inline const std::string& GetLastWordFoundString() { return LastWordFound; }
inline bool GetLastWordFoundIsHoriz() { return LastWordFoundIsHoriz; }
inline int GetLastTrophyFound() { return LastTrophyFound; }
inline int GetLastThemedPuzzleCompleted() { return LastThemedPuzzleCompleted; }
inline int getRewardForTrophyWord() { return RewardForTrophyWord; }
inline int getRewardForFindingWord() { return RewardForFindingWord; }

// The status comes back as the raw number, not as a yes or no.
inline int GetFOTDCompleteStatus() { return FOTDPuzzleStatus; }
inline int GetMissingLettersCompleteStatus() { return MissingLettersPuzzleStatus; }
inline int GetTodaysDayNum() { return TodaysDayNum; }
inline int GetLastPlayDate() { return LastPlayDate; }
inline int GetDateFirstPlayed() { return DateFirstPlayed; }
inline int GetHowManyRainbowMedals() { return RainbowMedalsOwned; }
inline int GetCrosswordClimberClueOn() { return CrosswordClimberClueOn; }

// This and the next two return the stored price directly. The prices for quick start, reveal, bin
// and simplify have no getter here because theirs, in hints.h, halve the price at times. Reading
// those four fields directly would miss the discount.
inline int getcostpertrophy() { return costpertrophy; }
inline int getcostpertimedchallenge() { return costpertimedchallenge; }
inline int getCostPerQuest() { return CostPerQuest; }
// One flag for quick starts as a whole. Whether a certain pack's free quick start is gone is kept
// separately, and AllowFreeQuickStart answers that for the active pack.
inline int GetUsedQuickStart() { return usedquickstart; }
inline int GetUsedQuickStartAdvert() { return usedquickstartadvert; }
// 0 means the explanation is still to be shown and 1 that it has been, so a caller opens the popup
// on 0 and then calls setShowHintPopup.
inline int getShowHintPopup() { return ShowHintPopup; }
inline int getShowGoldenGridPopup() { return ShowGoldenGridPopup; }
inline int getShowSimplifyPopup() { return ShowSimplifyPopup; }

inline int Getvisualstyle() { return visualstyle; }
// Only the value 1 counts as true. The field is an int, and any other number, such as 0 or 2,
// gives false.
inline bool GetNoMoreRateThisApp() { return NoMoreRateThisAppv4point8 == 1; }
// The comparison with 1 is repeated for the flags down to followedontwitter. A new setter for one
// of them has to store exactly 1, as another nonzero value would read as false.
inline bool Gethintson() { return hintson == 1; }
inline bool Gettouchedhintorgoldengrid() { return touchedhintorgoldengrid == 1; }
inline bool Gettouchedpausebutton() { return touchedpausebutton == 1; }
inline bool Gettouchedprogressbutton() { return touchedprogressbutton == 1; }
inline bool Gettouchedtimebutton() { return touchedtimebutton == 1; }
inline bool Getlikedonfacebook() { return likedonfacebook == 1; }
inline bool Getfollowedontwitter() { return followedontwitter == 1; }
// From here the ints are returned unconverted. In a condition any nonzero value is true, so a 2
// would pass here but not in the getters above that compare with 1.
inline int Getgivenfreecoinsflag() { return givenfreecoinsflag; }
inline int GetEverythingOpen() { return EverythingOpen; }
inline int GetAorB() { return AorB; }
inline int GetAskedAboutNotifications() { return AskedAboutNotifications; }
inline int GetPromoOrSocial() { return PromoOrSocial; }

// Reads the number that is left, not what has been earned so far. The same holds for the coins
// below.
inline int GetNumFreeTokensFromWatchingAd() { return NumFreeTokensLeftForWatchingAds; }
inline int GetNumFreeCoinsFromWatchingAd() { return NumFreeCoinsLeftForWatchingAds; }
inline int GetAdvertsWatchedCount() { return AdvertsWatchedCount; }
inline int GetAdvertsFreeCoinsWatchedCount() { return AdvertsFreeCoinsWatchedCount; }
inline int GetAdvertsNeededToGetAToken() { return AdvertsNeededToGetAToken; }
inline int GetAdvertsNeededToGetACoin() { return AdvertsNeededToGetACoin; }
inline int GetVideoAdvertStartPoint() { return VideoAdvertStartPoint; }
inline int GetLastTapjoyAmount() { return LastTapjoyAmount; }
inline int GetTotalInterstitialsWatched() { return totalInterstitialsWatched; }
// Reading the flag does not reset it. It stays true until other code clears it, so two callers in
// a row both see true.
inline bool GetInterstitialJustTriggered() { return justwatchedaninterstitial; }
inline int GetNoAdverts() { return NoAdverts; }
inline int GetSuppressBanners() { return suppressbanners; }
inline int GetTapJoyPressed() { return tapjoyhasbeenpressed; }
inline int GetNumTimesShownDoublerAdvert() { return NumTimesShownDoublerAdvert; }
// The awarded coins have a field apart from the number left, which GetNumFreeCoinsFromWatchingAd
// returns.
inline int GetNumFreeCoinsAwardedForWatchingAd() { return NumFreeCoinsAwardedForWatchingAd; }
inline int GetCrosswordClimberNumFreeCoinsAwardedForWatchingAd() { return CrosswordClimberNumFreeCoinsAwardedForWatchingAd; }

// One number for each ad network. Nothing is sorted or compared here, so choosing a network from
// these priorities is up to the caller.
inline int GetVungleRewardedAdsPriority() { return VungleRewardedAdsPriority; }
inline int GetFlurryRewardedAdsPriority() { return FlurryRewardedAdsPriority; }
inline int GetAdMobRewardedAdsPriority() { return AdMobRewardedAdsPriority; }
inline int GetFacebookRewardedAdsPriority() { return FacebookRewardedAdsPriority; }
inline int GetChartboostRewardedAdsPriority() { return ChartboostRewardedAdsPriority; }
inline int GetTapjoyRewardedAdsPriority() { return TapjoyRewardedAdsPriority; }
inline int GetEngineAdsRewardedAdsPriority() { return EngineAdsRewardedAdsPriority; }
inline int GetInMobiRewardedAdsPriority() { return InMobiRewardedAdsPriority; }
inline int GetAppLovinRewardedAdsPriority() { return AppLovinRewardedAdsPriority; }
inline int GetIronSourceRewardedAdsPriority() { return IronSourceRewardedAdsPriority; }
// These switches are ints too and don't depend on the priorities above. The two groups don't cover
// the same networks, so a network found in one may have no getter in the other.
inline int GetChartboostInterstitialOn() { return ChartboostInterstitialOn; }
inline int GetAmazonInterstitialOn() { return AmazonInterstitialOn; }
inline int GetFacebookInterstitialOn() { return FacebookInterstitialOn; }
inline int GetIronSourceInterstitialOn() { return IronSourceInterstitialOn; }
inline int GetInMobiInterstitialOn() { return InMobiInterstitialOn; }
inline int GetAppLovinInterstitialOn() { return AppLovinInterstitialOn; }
inline int GetTapjoyInterstitialOn() { return TapjoyInterstitialOn; }
inline int GetAdMobInterstitialOn() { return AdMobInterstitialOn; }
// A separate setting from the same network's interstitial switch; neither getter looks at the
// other field.
inline int GetChartBoostOnBootup() { return ChartBoostOnBootup; }
inline int GetVungleGender() { return VungleGender; }
inline int GetVungleAge() { return VungleAge; }
inline int GetVungleRewardScreenRewardTokens() { return VungleRewardScreenRewardTokens; }
// clang-format on

}  // namespace PlayerProgress
