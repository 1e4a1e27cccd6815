// The chain of five daily rewards, and the day's allowance of free videos. Days are counted as in
// PlayerProgress::TodaysPlayDate, so a clock that was set back brings no new day until it has caught up.
#pragma once

namespace Example {

struct DailyReward {
    int tokens = 0;
    int coins = 0;
};

// Days run from 1 to 5.
DailyReward DailyRewardOf(int day);
// Today's place in the chain. The very first day, which pays nothing, reads as day 1.
int TodaysRewardDay();

// At start-up: refills the free videos if today is a new day, and leaves the day change for later.
void seeIfRefreshRewardAds();
// Every frame of the map and the puzzle screen. The single modes other than the themed crossword put it off.
void DealWithGivingDailyRewards();
// Processes the day change. True when it has earned a reward.
bool SeeIfDailyRewardToBeGiven();
void ActuallyGiveDailyRewards(int mult);
// Today's day change is still to come.
bool SeeifShowDailyRewardExclamation();

}  // namespace Example
