/*
 * Turns a change of date into a step along the reward chain and a fresh allowance of free videos.
 * The state lives in PlayerProgress as the last play date and the chain day.
 * SeeIfDailyRewardToBeGiven moves both, while the exclamation and the start-up refill just compare
 * dates and so must be asked before it. ActuallyGiveDailyRewards then pays for the chain day that
 * it left behind.
 */
#include "game/daily_rewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config_handler.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "game/analytics_events.h"
#include "popups/machine/machine.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/streak.h"
#include "progress/time_values.h"

namespace Example {
namespace {

using namespace PlayerProgress;

constexpr flurryEvent kRewardEvents[] = {flurryEvent::FE_DAILY_REWARD1, flurryEvent::FE_DAILY_REWARD2,
                                         flurryEvent::FE_DAILY_REWARD3, flurryEvent::FE_DAILY_REWARD4,
                                         flurryEvent::FE_DAILY_REWARD5};

void RefillFreeVideos() {
    SetNumFreeTokensLeftForWatchingAdverts(ConfigHandler::GetInt("MaxWatchableAdvertsForFreeTokenPerDay"));
    SetNumFreeCoinsLeftForWatchingAdverts(ConfigHandler::GetInt("MaxWatchableAdvertsForFreeCoinsPerDay"));
}

}  // namespace

DailyReward DailyRewardOf(int day) {
    return {.tokens = ConfigHandler::GetInt(fmt::format("day{}tokenrewards", day)),
            .coins = ConfigHandler::GetInt(fmt::format("day{}coinsrewards", day))};
}

int TodaysRewardDay() {
    // The clamp also lets ActuallyGiveDailyRewards index kRewardEvents with the day less one.
    return std::clamp(TodaysDayNum, 1, LastRewardDay);
}

bool SeeifShowDailyRewardExclamation() {
    return LastPlayDate < TodaysPlayDate();
}

void seeIfRefreshRewardAds() {
    // The date is not stored here, so SeeIfDailyRewardToBeGiven still finds the new day and sets
    // the same allowance again.
    if (LastPlayDate < TodaysPlayDate()) RefillFreeVideos();
}

void DealWithGivingDailyRewards() {
    const Packs pack = packState.puzzleplaying;
    // This relies on the order of Packs: whatever is declared between the two is put off, and the
    // day change waits for a later call.
    if (pack >= Packs::CROSSWORDCLIMBER && pack <= Packs::MISSINGLETTERS) return;
    if (SeeIfDailyRewardToBeGiven()) Popup::QueueAPopup(Popup::popupid::GIVE_DAILY_REWARDS, false);
}

bool SeeIfDailyRewardToBeGiven() {
    const int today = TodaysPlayDate();
    // A date ahead was stored under a clock set forward. Today counts as played, and tomorrow as the next
    // day.
    if (today < LastPlayDate) SetLastPlayDate(today);
    if (today <= LastPlayDate) return false;

    const bool playedBefore = LastPlayDate != 0;
    // Played yesterday on chain day 3 gives 4, and day 5 wraps to 1. A missed day gives 1. The
    // first start gives 0, so that the next day becomes day 1.
    if (today - 1 == LastPlayDate)
        SetTodaysDayNum(TodaysDayNum >= LastRewardDay ? 1 : TodaysDayNum + 1);
    else
        SetTodaysDayNum(playedBefore ? 1 : 0);
    // Storing the date makes further calls on the same day return false, which the call in every
    // frame depends on.
    SetLastPlayDate(today);
    numpuzzlesopenthissession = numpuzzlesbeatenthissession = numpuzzlesforadthissession = 0;
    RefillFreeVideos();
    return playedBefore;
}

// Nothing here checks whether the day has been paid, so call it once for each reward earned.
void ActuallyGiveDailyRewards(int mult) {
    const int day = TodaysRewardDay();
    const DailyReward reward = DailyRewardOf(day);
    GiveTokens(mult * reward.tokens);
    IncreaseCoins(mult * reward.coins);
    coinsshowing = Coins;
    setUpFlurryAnalyticsEvent(kRewardEvents[day - 1]);
    setUpFlurryAnalyticsEvent(flurryEvent::FE_NEW_DAY_MONEY);
    setUpFlurryAnalyticsEvent(flurryEvent::FE_NEW_DAY_PROGRESS);
}

}  // namespace Example
