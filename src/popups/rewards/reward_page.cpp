// Pays for a puzzle, a jigsaw or a group of quests: a chest rattles, jumps open and shows the amount. Nothing
// that leaves the page is shown before the reward has been paid.
#include <algorithm>
#include <cmath>

#include "ads/ads.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "game/jigsaw/jigsaw.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/puzzle_status.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;
using enum popupid;

// On popupTimer, which this page runs at about twice the clock's pace.
constexpr float kRattleFrom = 0.5f;
constexpr float kOpenFrom = 3;
constexpr float kPaidFrom = 4;

constexpr int kMostFlying = 20;
constexpr int kLargestRewardWithVideo = 75;
constexpr int kRichInCoins = 5000;
constexpr int kCoinsPerStake = 5;

struct Staging {
    // Step adds this on top of the time that popupTimer gains by itself, so the small box runs a
    // little faster than the full one.
    float extraPace = 1;
    float restY = -65.2f;
    // Scales how far the chest shakes and jumps upwards.
    float lift = 1;
    float launchY = 112;
};

constexpr Staging kFullStaging;
constexpr Staging kSmallStaging{.extraPace = 1.1f, .restY = 134.8f, .lift = 0.5f, .launchY = 142};

// Read once, as the page opens: some rewards depend on the tokens owned, which may change meanwhile.
Reward reward;

bool IsSmall() {
    return popup.popupID == SHOW_SECTION_REWARD_SMALL_PANEL;
}

bool IsOldDailyDiamond() {
    return packState.puzzleplaying == Packs::OLDDAILYDIAMOND && popup.popupID != SHOW_JIGSAW_REWARD;
}

// The popup is looked at before the pack, because a quest reward can come up whatever pack is
// being played. Its questGroup is set by the quest-beaten popup. A section reward in the jigsaw
// pack pays by the jigsaw's own table.
Reward RewardOwed() {
    if (popup.popupID == SHOW_QUEST_REWARD) return {TextDataCreator::getQuestReward(popup.questGroup)};
    const bool inJigsaw = popup.popupID == SHOW_SECTION_REWARD && packState.puzzleplaying == Packs::JIGSAW;
    if (inJigsaw || popup.popupID == SHOW_JIGSAW_REWARD) return {Jigsaw::GetJigsawReward()};
    return {TextDataCreator::getSectionReward(progress::LastThemedPuzzleCompleted)};
}

// In the reward's own currency; 0 for no offer.
int VideoBonus() {
    if (!Ads::instance->IsAVideoAdAvailable()) return 0;
    if (!reward.isCoins()) return progress::VungleRewardScreenRewardTokens;
    // Coin rewards get an offer only when modest: 75 qualifies and 76 does not. The old daily
    // diamond goes by the coins owned instead, so 4999 qualifies and 5000 does not. Token rewards
    // have returned above, without such a limit.
    const bool modest =
        IsOldDailyDiamond() ? progress::Coins < kRichInCoins : reward.value <= kLargestRewardWithVideo;
    return modest ? progress::NumFreeCoinsAwardedForWatchingAd : 0;
}

void LayOutFullBox() {
    const bool quest = popup.popupID == SHOW_QUEST_REWARD;
    const bool jigsawWon = popup.popupID == SHOW_JIGSAW_REWARD;
    ShowTitle(quest       ? "questrewardMess"
              : jigsawWon ? "jigsawrewardMess"
                          : "sectionrewardMess",
              {.y = 330, .scale = 0.7f});
    ShowText(popup.popuptext1, Text(quest ? "questreward2Mess" : "sectionreward2Mess"),
             jigsawWon ? Look{.y = 208, .scale = 0.45f} : Look{.y = 188, .scale = 0.375f});
}

void LayOutSmallBox() {
    UseSmallBox();
    ShowTitle("sectionrewardMess", {.y = 336, .scale = 0.55f});
    ShowText(popup.popuptext1, Text("reward3Mess"), {.y = 268, .scale = 0.375f});
    LayOutSmallChest();
}

const Staging& CurrentStaging() {
    return IsSmall() ? kSmallStaging : kFullStaging;
}

// Only the rise is scaled by lift, not x. A rise of 168 puts the full chest at -65.2 + 168 =
// 102.8, and the small one at 134.8 + 84 = 218.8.
void PoseChest(float x, float rise, float degrees) {
    popup.TreasureChestPicture->SetLocalPosition(x, CurrentStaging().restY + CurrentStaging().lift * rise);
    popup.TreasureChestPicture->SetLocalRotation(degrees);
}

void Open() {
    TurnOffEverything();
    // Must come before VideoBonus and FillBubble, which both read reward.
    reward = RewardOwed();
    grid.suppressChartboostThisTime = false;
    popup.popupTimer = 0;
    popup.updatedRewards = false;
    popup.donetokens = false;
    popup.treasureSFXCount = 20;

    ShowContinue(-338);
    // The continue button has just been given its place, but stays hidden until Step fades it in
    // after the payment.
    Hide({popup.popuphelpbutton, popup.xButton, popup.backButton, popup.popupButton[0]});
    popup.popupbackground->SetHidden(false);
    IsSmall() ? LayOutSmallBox() : LayOutFullBox();

    const int bonus = VideoBonus();
    popup.offerrewardedadbonus = bonus > 0;
    // A small box with a coin reward and no video turns into the roulette instead, except for the
    // old daily diamond. A reward of 40 gives it 40 / 5 = 8. That return skips the chest
    // altogether, and Step then hands each frame to StepRoulette.
    if (popup.offerrewardedadbonus)
        OfferVideo(reward, bonus,
                   IsSmall() ? popup.smallpanelrewardwatchadvertText : popup.rewardwatchadvertText);
    else if (IsSmall() && reward.isCoins() && !IsOldDailyDiamond())
        return OpenRoulette(reward.value / kCoinsPerStake);
    FillBubble(reward);
    ShowChest(ChestClosed);
    PoseChest(0, 0, 0);
}

void StartQueuedReward() {
    Sfx::Play("fanfare2");
    Open();
}

float Wave(float speed) {
    return std::sin(speed * engine::GameTime());
}

void RattleChest() {
    // Each direction adds a fast and a slow wave of unrelated speeds, so the shaking looks
    // irregular. It stays within 21 sideways and 12 degrees of tilt.
    PoseChest(14 * Wave(50) + 7 * Wave(13), 14 * Wave(-43) + 7 * Wave(17), 8 * Wave(75) + 4 * Wave(18));
    PlayRattle();
}

void OpenChest(float time) {
    const bool jumping = time < kPaidFrom;
    // The chest leaps to about 100 as it opens at 3, peaks at 168 near 3.37, and is back at rest
    // at 4, where the sine reaches 0.
    PoseChest(0, jumping ? 168 * std::sin(2.5f * (kPaidFrom - time)) : 0, 0);
    popup.TreasureChestPicture->SetTextureIndex(ChestOpen);
    PlayChestFanfare();

    const Vec2 from{0, CurrentStaging().launchY};
    // Coins are launched again on every frame of the jump. Tokens fly once, because the exchange
    // sets donetokens, and one is launched for each token paid, up to 20: a reward of 15 sends 15,
    // and one of 45 sends 20.
    if (reward.isCoins() && jumping) Tutorials::FlyToCounter(from, Tutorials::Currency::Coin, kMostFlying);
    if (!reward.isCoins() && !std::exchange(popup.donetokens, true))
        Tutorials::FlyToCounter(from, Tutorials::Currency::Token, std::min(reward.amount(), kMostFlying));
}

void Pay() {
    // Step tests this flag on every frame after 4, so without it the reward would be paid again
    // and again.
    popup.updatedRewards = true;
    PayReward(reward);
    if (popup.popupID == SHOW_JIGSAW_REWARD) Jigsaw::RewardWasPaid();
}

void ShowVideoOffer(float time) {
    if (IsSmall()) return FadeInSmallVideoOffer(time);
    Show(popup.rewardwatchAdBarPicture);
    Place(popup.rewardwatchadvertButton, {.x = 170 + 15 * std::max(0.f, Wave(8))});
}

// Each of these is later than kPaidFrom, which is what keeps the player from leaving unpaid. The
// longest wait leaves time for the small box's video offer, which appears from 7 to 8.
float ContinueFrom() {
    if (!IsSmall()) return 5;
    return popup.offerrewardedadbonus ? 12 : 8;
}

void Step() {
    if (popup.doingroulette) return StepRoulette();
    const float time = popup.popupTimer += CurrentStaging().extraPace * engine::DeltaTime();
    if (time < 1) RefreshCoinCounter();
    if (time <= kRattleFrom) return;
    // The returns pick the phase from the time alone. A long frame that jumps from 2.9 to 4.5
    // misses the leap, but still opens the chest and pays.
    if (time <= kOpenFrom) return RattleChest();
    OpenChest(time);
    if (time <= kPaidFrom) return;

    if (!popup.updatedRewards) Pay();
    FadeInBubble((time - kPaidFrom) * 2);
    if (popup.offerrewardedadbonus) ShowVideoOffer(time);
    if (time > ContinueFrom()) FadeInContinue((time - ContinueFrom()) * 2);
}

void LeaveForStartMenu() {
    progress::suppressbanners = 0;
    ReturnToStartMenu();
    HideModeTitles();
    HideMREC();
}

void OnContinue(int) {
    const bool quest = popup.popupID == SHOW_QUEST_REWARD;
    // This is a range test, so it depends on the order of Packs: a pack added between these two
    // would count as having no map.
    const bool hasNoMap =
        packState.puzzleplaying >= Packs::DTC && packState.puzzleplaying <= Packs::MISSINGLETTERS;
    if (popup.popupID == SHOW_JIGSAW_REWARD || (hasNoMap && !quest)) return LeaveForStartMenu();
    UseCloseSound();
    Dismiss(Clock::Running);
    // A quest reward does not belong to the puzzle being played, so it sends nobody back to the
    // map.
    if (!quest) popup.backToMapModeFlag = true;
}

}  // namespace

// Continue is the way out, through OnContinue. A request to close goes to StayOpen, so it cannot
// cut the payment short.
const Page rewardPage{
    .start = StartQueuedReward, .open = Open, .step = Step, .button = OnContinue, .close = StayOpen};

}  // namespace Popup
