#include "data/config_ranges.h"

#include "data/data.h"

namespace {

struct Bounds {
    int least = 0;
    int most = 0;
};

constexpr int secondsPerDay = 24 * 60 * 60;
constexpr int secondsPerYear = 366 * secondsPerDay;

constexpr Bounds switched{0, 1};
constexpr Bounds coins{0, 10'000};
constexpr Bounds tokens{0, 100};
constexpr Bounds tokenInterval{1, secondsPerDay};
constexpr Bounds delay{0, secondsPerYear};
// A gap between offers may be long enough to mean "only once".
constexpr Bounds days{0, 100'000};
constexpr Bounds count{0, 10'000};
constexpr Bounds adverts{0, 100};
constexpr Bounds percentage{0, 500};
constexpr Bounds priority{0, 100};
constexpr Bounds date{0, 99'991'231};
// The first section's neighbours open in rings of 2, 4 or 8.
constexpr Bounds neighbours{0, 8};

constexpr ConfigHandler::Range Row(std::string_view key, Bounds bounds) {
    return {.key = key, .least = bounds.least, .most = bounds.most};
}

constexpr ConfigHandler::Range ranges[] = {
    Row("InitialCoins", coins),
    Row("InitialTokens", tokens),
    Row("InitialOpenedPuzzles", neighbours),
    Row("MaxRegenTokens", tokens),
    Row("TimeToNewToken1", tokenInterval),
    Row("TimeToNewToken2", tokenInterval),
    Row("TimeToNewToken3", tokenInterval),
    Row("TimeToNewToken4", tokenInterval),
    Row("TimeToNewToken5", tokenInterval),
    Row("TimeToNewToken6", tokenInterval),
    Row("TimeToNewToken7", tokenInterval),
    Row("TimeToNewToken8", tokenInterval),
    Row("TimeToNewToken9", tokenInterval),
    Row("TimeToNewToken10", tokenInterval),

    Row("CostPerReveal", coins),
    Row("CostPerBin", coins),
    Row("CostPerSimplify", coins),
    Row("CostPerQuickStart", coins),
    Row("CostPerTrophy", coins),
    Row("CostPerQuest", coins),
    Row("CostPerTimedChallenge", tokens),
    Row("DTCPuzzleCost", tokens),

    Row("RewardForFindingWord", coins),
    Row("RewardForTrophyWord", coins),
    Row("GiftCoins", coins),
    Row("RewardedTokens", tokens),
    Row("RewardScreenRewardTokens", tokens),
    Row("VungleRewardScreenRewardTokens", tokens),
    Row("NumTokensForFacebookPost", tokens),
    Row("NumTokensForTweet", tokens),
    Row("NumFreeCoinsAwardedForWatchingAd", coins),
    Row("CrosswordClimberNumFreeCoinsAwardedForWatchingAd", coins),
    Row("WendrakeInitialFreeCoins", coins),
    Row("WendrakeInitialFreeTokens", tokens),
    Row("day1tokenrewards", tokens),
    Row("day2tokenrewards", tokens),
    Row("day3tokenrewards", tokens),
    Row("day4tokenrewards", tokens),
    Row("day5tokenrewards", tokens),
    Row("day1coinsrewards", coins),
    Row("day2coinsrewards", coins),
    Row("day3coinsrewards", coins),
    Row("day4coinsrewards", coins),
    Row("day5coinsrewards", coins),

    Row("AdvertsNeededToGetATokenAndroid", adverts),
    Row("AdvertsNeededToGetACoinAndroid", adverts),
    Row("MaxWatchableAdvertsForFreeTokenPerDay", adverts),
    Row("MaxWatchableAdvertsForFreeCoinsPerDay", adverts),
    Row("VungleRewardedAdsPriority", priority),
    Row("FlurryRewardedAdsPriority", priority),
    Row("AdMobRewardedAdsPriority", priority),
    Row("FacebookRewardedAdsPriority", priority),
    Row("ChartboostRewardedAdsPriority", priority),
    Row("TapjoyRewardedAdsPriority", priority),
    Row("EngineAdsRewardedAdsPriority", priority),
    Row("InMobiRewardedAdsPriority", priority),
    Row("AppLovinRewardedAdsPriority", priority),
    Row("IronSourceRewardedAdsPriority", priority),

    Row("timeTillFirstRateThisAppPopUp", delay),
    Row("timeBetweenRateThisAppPopUps", delay),
    Row("timeBetweenSalePopUps", delay),
    Row("SaleStartDate", date),
    Row("SaleEndDate", date),
    Row("CoinsExtra", percentage),
    Row("TokensExtra", percentage),
    Row("SectionsCompleteBeforePromotingSale", count),
    Row("SpecialOffer1LowCoinsThreshold", coins),
    Row("SpecialOffer1TimeOnOffer", delay),
    Row("SpecialOffer1DaysBetween", days),
    Row("SpecialOffer1CompletedPuzzles", count),
    Row("SpecialOffer1Extra", percentage),
    Row("SpecialOffer2LowCoinsThreshold", coins),
    Row("SpecialOffer2TimeSinceLastPurchase", delay),
    Row("SpecialOffer2TimeOnOffer", delay),
    Row("SpecialOffer2DaysBetween", days),
    Row("SpecialOffer2CompletedPuzzles", count),
    Row("SpecialOffer2Extra", percentage),
    Row("SpecialOffer3LowTokensThreshold", tokens),
    Row("SpecialOffer3TimeOnOffer", delay),
    Row("SpecialOffer3DaysBetween", days),
    Row("SpecialOffer3CompletedPuzzles", count),
    Row("SpecialOffer3Extra", percentage),
    Row("SpecialOffer4LowCoinsThreshold", coins),
    Row("SpecialOffer4TimeSinceLastPurchase", delay),
    Row("SpecialOffer4TimeOnOffer", delay),
    Row("SpecialOffer4DaysBetween", days),
    Row("SpecialOffer4CompletedPuzzles", count),
    Row("SpecialOffer4Extra", percentage),
    Row("WendrakeMaxTimesShown", count),
    Row("WendrakeMinimumPuzzlesThenShow", count),
    Row("WendrakePuzzlesBetweenShow", count),

    Row("AllowVibration", switched),
    Row("AllowQuickStart", switched),
    Row("AllowFreeTokensButton", switched),
    Row("AllowWendrake", switched),
    Row("TapjoyOn", switched),
    Row("ChartBoostOnBootup", switched),
    Row("SaleOn", switched),
    Row("SpecialOffer1Available", switched),
    Row("SpecialOffer2Available", switched),
    Row("SpecialOffer3Available", switched),
    Row("SpecialOffer4Available", switched),
    Row("ChartboostInterstitialOn", switched),
    Row("AmazonInterstitialOn", switched),
    Row("FacebookInterstitialOn", switched),
    Row("InMobiInterstitialOn", switched),
    Row("AppLovinInterstitialOn", switched),
    Row("TapjoyInterstitialOn", switched),
    Row("AdMobInterstitialOn", switched),
    Row("IronSourceInterstitialOn", switched),
    Row("promoQOLT", switched),
    Row("promoQUPR", switched),
    Row("promoQIRN", switched),
    Row("promoQAVE", switched),
    Row("promoQEMD", switched),
    Row("promoQOSH", switched),
    Row("promoQUBL", switched),
};

}  // namespace

std::span<const ConfigHandler::Range> ConfigRanges() {
    return ranges;
}

void LoadConfiguration(std::string_view name) {
    ConfigHandler::InitWithinRanges(Data::GetRequiredText(name), Data::GetShippedText(name).value_or(""),
                                    ranges);
}
