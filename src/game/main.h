// Starts the outside services in the main scene, and pays for adverts when they end.
#pragma once

#include "services/more_games/more_games.h"

class InitServices;

namespace Main {

// What the next advert is for. Whoever starts one sets this first; the advert's end pays by it.
struct AdvertIntent {
    // An interstitial that earns a hint.
    bool hintforad = false;
    // A video that doubles the daily reward.
    bool dailyrewardedad = false;
    // A video from a reward page, with the amount that it adds.
    bool rewardscreenrewardedad = false;
    bool rewardedadsisCoins = false;
    int rewardscreenrewardedadCoinsToGive = 0;
    int rewardscreenrewardedadTokensToGive = 0;
    // The video pays: the reward page's amount, or else the free-video reward in coins or tokens.
    bool rewardthisad = false;
    bool videoAdisCoins = false;
    bool quickplayad = false;
};

// Lets the diary's crossword box open days that are still to come.
inline bool allowfuturedtcplay = false;

inline InitServices* initServices = nullptr;

void Start();

MoreGames::Config MGconfig();

void OnVideoAdPlayed();
void OnInterstittialAdPlayed();
// Back to a free video. Also call it when an advert was asked for and none started.
void ResetFlagsAfterRewardedAd();

void RunFast();
void RunSlow();

}  // namespace Main

inline Main::AdvertIntent advertIntent;
