// Coins, tokens, the token regeneration clock, play time and support gifts.
//
// Nothing here checks that the player can afford a spend: callers test first. The running totals belong to
// the settings group and are stored with its next write. Every addition to a balance or a total goes through
// AddCurrency, so that no amount, however large, can wrap it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "progress/saving.h"

namespace PlayerProgress {

inline int Coins = 0;
inline int Tokens = 0;
inline int InitialCoins = 0;
inline int InitialTokens = 0;
inline int GiftCoins = 0;
inline int TotalCoinsSpent = 0;
inline int TotalCoinsWon = 0;
inline int RewardedTokens = 0;
inline int LastTokenReward = 0;

// The information bar counts from coinsshowing up to Coins, and shows the last reward for so many seconds.
inline int coinsshowing = 0;
inline int lastCoinsReward = 0;
inline float lastCoinsRewardshowtime = 0;

// The second of the day at which the next token is due. It may lie past midnight.
inline int TokenTime = 0;
// The day, as a serial day number, from whose midnight TokenTime counts; 0 when unknown, as in a save of an
// earlier version.
inline int TokenTimeDay = 0;
inline int MaxRegenTokens = 0;
inline int TimeToNewToken1 = 0, TimeToNewToken2 = 0, TimeToNewToken3 = 0, TimeToNewToken4 = 0,
           TimeToNewToken5 = 0, TimeToNewToken6 = 0, TimeToNewToken7 = 0, TimeToNewToken8 = 0,
           TimeToNewToken9 = 0, TimeToNewToken10 = 0;

// Total play time in seconds.
inline int PuzzleTime = 0;

// Nothing can be bought, so these stay 0. The offers and analytics read them.
inline int CoinDoubler = 0;
inline int TotalCoinsPurchased = 0;
inline int TotalTokensPurchased = 0;
inline int DateOfLastCoinsPurchase = 0;
inline int DateOfLastTokensPurchase = 0;
inline int lifetimeIAPvalue = 0;

inline constexpr std::string_view FreeGiftSlot = "nopack";
inline std::array<std::string, 10> giftids{};

// Far above anything that play gives, and far below where a 32-bit count would wrap.
inline constexpr int CurrencyLimit = 1'000'000'000;
// The sum, held within CurrencyLimit either side of 0. A save may hold a balance beyond the limit, and an
// addition leaves it where it is rather than move it the wrong way: adding never lowers a balance and
// taking away never raises one.
int AddCurrency(int balance, int amount);

void SetCoins(int num);
void SpendCoins(int num);
// Pays a reward, shows it and tells the quests.
void IncreaseCoins(int amountToAdd);
// The same without telling the quests.
void IncreaseCoins2(int amountToAdd);
void GiveGiftCoins(int amountToAdd);

// Below the cap this restarts the token clock and rebuilds the notifications.
void SetTokens(int num);
void GiveTokens(int num);
void CalcNewTokenTime();
// Adds the tokens that have come due. Called once a second. Only a later day than the one the due time was
// set on refills up to the cap: a clock put back leaves the next token at most one interval away.
void DecTokenTime();

// True when the gift was received before. Otherwise it is recorded, and the caller grants it.
bool CheckGiftID(std::string_view id);

inline void SetMainTimeSave() {
    SetNeedToSave(SAVE_MAINTIME);
}
inline void IncMainTime() {
    ++PuzzleTime;
}
inline void SetCoinsShowing(int num) {
    coinsshowing = num;
}
inline void setlastCoinsRewardshowtime(float seconds) {
    lastCoinsRewardshowtime = seconds;
}

}  // namespace PlayerProgress
