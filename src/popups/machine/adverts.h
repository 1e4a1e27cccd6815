// The adverts that popups start. A starter states the whole intent first, and leaves none behind when no
// advert starts.
#pragma once

namespace Popup {

enum class VideoFor { FreeCoins, FreeTokens, RewardPage, DailyReward, QuickStart };

// Hides the banner and plays a rewarded video. False, with nothing changed, when none is ready.
bool StartRewardedVideo(VideoFor purpose);
// Counts a free video towards the next tokens, and tells how many it has paid.
int GivePlayerReward();

// The medium rectangle. Placing it tells whether it can show beneath a small panel on this screen.
bool PlaceMREC();
void ShowMREC();
void HideMREC();

}  // namespace Popup

namespace Popup2 {

// The interstitial that pays for a revealed letter. The caller reveals it.
void HintForRewardedAd();
// Starts a reward page's video and moves the page on at once.
void WatchARewardScreenRewardedAd();

}  // namespace Popup2
