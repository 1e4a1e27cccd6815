#include "progress/currency.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/text_handler.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "progress/listener.h"
#include "progress/notifications.h"
#include "progress/services.h"
#include "progress/time_values.h"

namespace PlayerProgress {

namespace {

constexpr float rewardShowSeconds = 5;
constexpr int balanceRecordsKept = 100;

void LogBalance() {
    Services().LogSupportEvent("vc_balance", fmt::format("c={0} t={1}", Coins, Tokens), balanceRecordsKept);
}

// An hour from now in the daytime; otherwise after nine the next morning.
int TokenReminderDelay() {
    constexpr int morning = 9;
    const int hour = engine::Now().hour();
    if (hour >= 7 && hour <= 19) return SecondsPerHour;
    return (morning + 24 - hour) % 24 * SecondsPerHour;
}

struct TokenIntervals {
    int current = 0;
    int next = 0;
};

TokenIntervals IntervalsAt(int balance) {
    const std::array intervals{TimeToNewToken1, TimeToNewToken2, TimeToNewToken3, TimeToNewToken4,
                               TimeToNewToken5, TimeToNewToken6, TimeToNewToken7, TimeToNewToken8,
                               TimeToNewToken9, TimeToNewToken10};
    if (balance < 0 || balance >= std::ssize(intervals) - 1)
        return {30 * SecondsPerMinute, 30 * SecondsPerMinute};
    return {intervals[balance], intervals[balance + 1]};
}

}  // namespace

int AddCurrency(int balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    if (amount >= 0) return std::max(balance, static_cast<int>(std::min<std::int64_t>(sum, CurrencyLimit)));
    return std::min(balance, static_cast<int>(std::max<std::int64_t>(sum, -CurrencyLimit)));
}

void SetCoins(int num) {
    if (num < Coins) coinsshowing = num;
    Coins = num;
    SetNeedToSave(SAVE_CURRENCY);
    Listener().UpDateVCText();
    LogBalance();
}

void SpendCoins(int num) {
    TotalCoinsSpent = AddCurrency(TotalCoinsSpent, num);
    SetCoins(Coins - num);
}

void IncreaseCoins(int amountToAdd) {
    IncreaseCoins2(amountToAdd);
    Listener().EventHappened(questType::EARNXCOINS);
}

void IncreaseCoins2(int amountToAdd) {
    coinsshowing = Coins;
    lastCoinsReward = amountToAdd;
    lastCoinsRewardshowtime = rewardShowSeconds;
    TotalCoinsWon = AddCurrency(TotalCoinsWon, amountToAdd);
    SetCoins(AddCurrency(Coins, amountToAdd));
}

void GiveGiftCoins(int amountToAdd) {
    IncreaseCoins2(amountToAdd);
}

void SetTokens(int num) {
    Tokens = num;
    if (Tokens < MaxRegenTokens) {
        CalcNewTokenTime();
        SetMainTimeSave();
    }
    SetNeedToSave(SAVE_CURRENCY);
    Listener().UpDateTokenText();
    LogBalance();

    if (Tokens < MaxRegenTokens) {
        Services().CancelAllNotifications();
        FireAndLogLocalNotifications(TokenReminderDelay(),
                                     TextHandler::GetString("localnotificationnagtokensMess"));
        SetupStandardLocalNotifications();
    }
}

void GiveTokens(int num) {
    LastTokenReward = num;
    RewardedTokens = AddCurrency(RewardedTokens, num);
    SetTokens(AddCurrency(Tokens, num));
}

void CalcNewTokenTime() {
    const bool hasOwnInterval = Tokens >= 1 && Tokens <= 4;
    TokenTime = SecondOfToday() + (hasOwnInterval ? IntervalsAt(Tokens).current : TimeToNewToken1);
    TokenTimeDay = engine::Now().serialDay();
}

void DecTokenTime() {
    // Kept in the save, so that a launch after the clock was put back knows the day as well as the run did.
    const int today = engine::Now().serialDay();
    const bool dayPassed = TokenTimeDay <= 0 || TokenTimeDay < today;
    const bool dayWentBack = TokenTimeDay > 0 && today < TokenTimeDay;
    const bool dayMoved = std::exchange(TokenTimeDay, today) != today;
    const int now = SecondOfToday();
    const int before = Tokens;
    const int dueBefore = TokenTime;
    // On the day it was set, a due time lies at most one interval ahead. Further ahead, or set on a later
    // day, it was set before the clock was put back, and the next token is due one interval from now.
    if (!dayPassed && Tokens < MaxRegenTokens) {
        const int longest = IntervalsAt(Tokens).current;
        if (dayWentBack || TokenTime - now > longest) TokenTime = now + longest;
    }
    while (Tokens < MaxRegenTokens) {
        const TokenIntervals intervals = IntervalsAt(Tokens);
        // After midnight, a due time more than one interval ahead was set on an earlier day, so it has passed
        // too.
        if (now < TokenTime && TokenTime - now <= intervals.current) break;
        ++Tokens;
        TokenTime += intervals.next;
    }
    if (Tokens == before && TokenTime == dueBefore && !dayMoved) return;
    SetNeedToSave(SAVE_MAINTIME | SAVE_CURRENCY | SAVESETTINGS);
    Listener().UpDateTokenText();
}

bool CheckGiftID(std::string_view id) {
    if (std::ranges::find(giftids, id) != giftids.end()) return true;
    const auto lastFree = std::find(giftids.rbegin(), giftids.rend(), FreeGiftSlot);
    (lastFree != giftids.rend() ? *lastFree : giftids.front()) = id;
    SetNeedToSave(SAVESETTINGS);
    return false;
}

}  // namespace PlayerProgress
