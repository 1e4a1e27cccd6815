// The treasure chest that reward pages share, with its bubble and its offer of a video.
#pragma once

#include "toolkit/build.h"

namespace Popup {

inline constexpr Color coinYellow = Color::FromBytes(255, 235, 4);
inline constexpr Color tokenGreen{0, 1, 0};

// The frames of TreasureChestPicture.
enum ChestFrame { ChestClosed, ChestOpen, StreakBoxClosed, StreakBoxOpen, ClimberBoxClosed, ClimberBoxOpen };

// The tables give a reward as one number: below 10 it counts fives of tokens, and from there on coins.
struct Reward {
    int value = 0;

    bool isCoins() const { return value >= 10; }
    int amount() const { return isCoins() ? value : 5 * value; }
    Color colour() const { return isCoins() ? coinYellow : tokenGreen; }
};

struct ChestState {
    NuiMultiPicture* TreasureChestPicture = nullptr;
    NuiPicture* rewardwatchAdBarPicture = nullptr;
    NuiButton* rewardwatchadvertButton = nullptr;
    NuiFlowingText* rewardwatchadvertText = nullptr;
    NuiButton* smallpanelrewardwatchadvertButton = nullptr;
    NuiFlowingText* smallpanelrewardwatchadvertText = nullptr;
    NuiPicture* TreasureBoxBubble = nullptr;
    NuiText* TreasureBoxBubbleText1 = nullptr;
    NuiText* TreasureBoxBubbleText2 = nullptr;

    // Seconds to the next rattle.
    float rattlecount = 0;
    // Frames of fanfare left.
    int treasureSFXCount = 0;
    bool offerrewardedadbonus = false;
    bool donetokens = false;
    // The page's reward has been paid.
    bool updatedRewards = false;
    // The finished group whose reward SHOW_QUEST_REWARD pays.
    int questGroup = 0;
};

void BuildChest();
void ResetChest();

// Shows the chest alone, without its bubble and video offer.
void ShowChest(ChestFrame frame);
void FillBubble(Reward reward);
// Shows the bubble part-way through its fade, from 0 to 1.
void FadeInBubble(float amount);

// At half size, for the small box.
void LayOutSmallChest();
// Readies a video that adds `bonus` in the reward's currency, and words it in that text.
void OfferVideo(Reward reward, int bonus, NuiFlowingText* text);
// The small box's offer, as it stands at that time of popupTimer.
void FadeInSmallVideoOffer(float time);

// Each is called every frame for as long as it should be heard.
void PlayRattle();
void PlayChestFanfare();

void PayReward(Reward reward);
// Has the counter show the coins owned without counting up to them.
void RefreshCoinCounter();

}  // namespace Popup
