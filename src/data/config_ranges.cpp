#include "data/config_ranges.h"

#include <algorithm>
#include <limits>

#include "data/data.h"
#include "progress/currency.h"

namespace {

struct Bounds {
    int least = 0;
    int most = 0;
};

constexpr int secondsPerMinute = 60;
constexpr int secondsPerDay = 24 * 60 * 60;
constexpr int secondsPerYear = 366 * secondsPerDay;
constexpr int largest = std::numeric_limits<int>::max();

constexpr Bounds switched{0, 1};
// Counts, thresholds and gaps that are only compared take any whole number that is not negative.
constexpr Bounds whole{0, largest};
// A larger price could never be paid and a larger reward pays no more. Doubled, as a daily reward may be,
// it still fits an int.
constexpr Bounds amount{0, PlayerProgress::CurrencyLimit};
// The token clock may pay up to the cap at once, moving its due time on by as much as a day for each token,
// and that time must stay within an int.
constexpr Bounds tokenCap{0, (largest - 2 * secondsPerDay) / secondsPerDay};
// The due time is a second of the day, so a longer interval could not be told from one set the day before.
constexpr Bounds tokenInterval{1, secondsPerDay};
// A wait is added to the seconds that the game has run, which keep the rest of an int.
constexpr Bounds delay{0, 1'000'000'000};
// An offer's minutes become seconds added to a time stamp within the year.
constexpr Bounds offerMinutes{0, (largest - secondsPerYear) / secondsPerMinute};
constexpr Bounds date{0, 99'991'231};

constexpr ConfigHandler::Range Row(std::string_view key, Bounds bounds) {
    return {.key = key, .least = bounds.least, .most = bounds.most};
}

constexpr ConfigHandler::Range ranges[] = {
    Row("InitialCoins", amount),
    Row("InitialTokens", amount),
    Row("InitialOpenedPuzzles", whole),
    Row("MaxRegenTokens", tokenCap),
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

    Row("CostPerReveal", amount),
    Row("CostPerBin", amount),
    Row("CostPerSimplify", amount),
    Row("CostPerQuickStart", amount),
    Row("CostPerTrophy", amount),
    Row("CostPerQuest", amount),
    Row("CostPerTimedChallenge", amount),
    Row("DTCPuzzleCost", amount),

    Row("RewardForFindingWord", amount),
    Row("RewardForTrophyWord", amount),
    Row("GiftCoins", amount),
    Row("RewardedTokens", amount),
    Row("RewardScreenRewardTokens", amount),
    Row("VungleRewardScreenRewardTokens", amount),
    Row("NumTokensForFacebookPost", amount),
    Row("NumTokensForTweet", amount),
    Row("NumFreeCoinsAwardedForWatchingAd", amount),
    Row("CrosswordClimberNumFreeCoinsAwardedForWatchingAd", amount),
    Row("WendrakeInitialFreeCoins", amount),
    Row("WendrakeInitialFreeTokens", amount),
    Row("day1tokenrewards", amount),
    Row("day2tokenrewards", amount),
    Row("day3tokenrewards", amount),
    Row("day4tokenrewards", amount),
    Row("day5tokenrewards", amount),
    Row("day1coinsrewards", amount),
    Row("day2coinsrewards", amount),
    Row("day3coinsrewards", amount),
    Row("day4coinsrewards", amount),
    Row("day5coinsrewards", amount),

    Row("AdvertsNeededToGetATokenAndroid", whole),
    Row("AdvertsNeededToGetACoinAndroid", whole),
    Row("MaxWatchableAdvertsForFreeTokenPerDay", whole),
    Row("MaxWatchableAdvertsForFreeCoinsPerDay", whole),
    Row("VungleRewardedAdsPriority", whole),
    Row("FlurryRewardedAdsPriority", whole),
    Row("AdMobRewardedAdsPriority", whole),
    Row("FacebookRewardedAdsPriority", whole),
    Row("ChartboostRewardedAdsPriority", whole),
    Row("TapjoyRewardedAdsPriority", whole),
    Row("EngineAdsRewardedAdsPriority", whole),
    Row("InMobiRewardedAdsPriority", whole),
    Row("AppLovinRewardedAdsPriority", whole),
    Row("IronSourceRewardedAdsPriority", whole),

    Row("timeTillFirstRateThisAppPopUp", delay),
    Row("timeBetweenRateThisAppPopUps", delay),
    Row("timeBetweenSalePopUps", delay),
    Row("SaleStartDate", date),
    Row("SaleEndDate", date),
    Row("CoinsExtra", whole),
    Row("TokensExtra", whole),
    Row("SectionsCompleteBeforePromotingSale", whole),
    Row("SpecialOffer1LowCoinsThreshold", whole),
    Row("SpecialOffer1TimeOnOffer", offerMinutes),
    Row("SpecialOffer1DaysBetween", whole),
    Row("SpecialOffer1CompletedPuzzles", whole),
    Row("SpecialOffer1Extra", whole),
    Row("SpecialOffer2LowCoinsThreshold", whole),
    Row("SpecialOffer2TimeSinceLastPurchase", whole),
    Row("SpecialOffer2TimeOnOffer", offerMinutes),
    Row("SpecialOffer2DaysBetween", whole),
    Row("SpecialOffer2CompletedPuzzles", whole),
    Row("SpecialOffer2Extra", whole),
    Row("SpecialOffer3LowTokensThreshold", whole),
    Row("SpecialOffer3TimeOnOffer", offerMinutes),
    Row("SpecialOffer3DaysBetween", whole),
    Row("SpecialOffer3CompletedPuzzles", whole),
    Row("SpecialOffer3Extra", whole),
    Row("SpecialOffer4LowCoinsThreshold", whole),
    Row("SpecialOffer4TimeSinceLastPurchase", whole),
    Row("SpecialOffer4TimeOnOffer", offerMinutes),
    Row("SpecialOffer4DaysBetween", whole),
    Row("SpecialOffer4CompletedPuzzles", whole),
    Row("SpecialOffer4Extra", whole),
    Row("WendrakeMaxTimesShown", whole),
    Row("WendrakeMinimumPuzzlesThenShow", whole),
    Row("WendrakePuzzlesBetweenShow", whole),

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

const ConfigHandler::Range* ConfigRangeOf(std::string_view key) {
    const auto found = std::ranges::find(ranges, key, &ConfigHandler::Range::key);
    return found == std::end(ranges) ? nullptr : found;
}

void LoadConfiguration(std::string_view name) {
    ConfigHandler::InitWithinRanges(Data::GetRequiredText(name), Data::GetShippedText(name).value_or(""),
                                    ranges);
}
