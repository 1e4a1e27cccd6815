/*
 * Builds the treasure chest with its bubble and video offers, and gives reward pages the pieces to
 * animate, word and pay a reward. BuildChest creates the controls once, and ResetChest puts back
 * the layout that a page has changed. A page then fills the bubble, shows the chest, and passes
 * its own timer or fade amount in on each frame. The sounds keep their state in popup.rattlecount
 * and popup.treasureSFXCount, so their timing depends on being called frame after frame.
 */
#include <algorithm>

#include <fmt/format.h>

#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/main.h"
#include "game/sfx.h"
#include "play/info.h"
#include "popups/popup.h"
#include "progress/currency.h"

namespace Popup {
namespace {

constexpr float kRattleInterval = 0.05f;
// The offer is fully visible at 8. The reward page holds its continue button back until 12 when
// there is such an offer.
constexpr float kSmallOfferFrom = 7;

std::array<NuiBaseControl*, 3> BubbleParts() {
    return {popup.TreasureBoxBubble, popup.TreasureBoxBubbleText1, popup.TreasureBoxBubbleText2};
}

// The small bar, its text, the big bar's text and the bubble stand where they fit this game's own art.
void BuildVideoOffers() {
    // Everything built here hangs beneath the chest, so it follows the chest's moves and scale,
    // and ShowChest can hide it all in one go.
    const Nui::Builder onChest = Ui().Under(popup.TreasureChestPicture);
    popup.rewardwatchAdBarPicture =
        onChest.Picture({.id = "rewardwatchAdBarPicture", .at = {0, -150}, .frame = "SectionWatchAdBar.png"});
    popup.smallpanelrewardwatchadvertButton = onChest.Button({.id = "smallpanelrewardwatchadvertButton",
                                                              .at = {-56, -76},
                                                              .frame = "TextBox Ad Bar.png",
                                                              .onTap = Popup2::WatchARewardScreenRewardedAd});
    popup.smallpanelrewardwatchadvertText = Ui().Under(popup.smallpanelrewardwatchadvertButton)
                                                .FlowingText({.id = "smallpanelrewardwatchadvertText",
                                                              .at = {0, 21},
                                                              .width = 430,
                                                              .scale = 0.38f,
                                                              .lineSpacing = 0.8f});

    const Nui::Builder onBar = Ui().Under(popup.rewardwatchAdBarPicture);
    popup.rewardwatchadvertButton = onBar.Button({.id = "rewardwatchadvertButton",
                                                  .at = {170, 0},
                                                  .frame = "SectionWatchAdButton_n.png",
                                                  .downFrame = "SectionWatchAdButton_p.png",
                                                  .upColour = tokenGreen,
                                                  .downColour = tokenGreen,
                                                  .onTap = Popup2::WatchARewardScreenRewardedAd});
    popup.rewardwatchadvertText = onBar.FlowingText({.id = "rewardwatchadvertText",
                                                     .at = {-86, 38},
                                                     .width = 360,
                                                     .scale = 0.425f,
                                                     .colour = tokenGreen,
                                                     .lineSpacing = 0.8f});
}

}  // namespace

void BuildChest() {
    // The frames must stay in the order of ChestFrame, whose values are used as indices:
    // StreakBoxOpen is 3, the fourth name here.
    popup.TreasureChestPicture = Ui().MultiPicture(
        {.id = "TreasureChestPicture",
         .frames = {"TreasureChest_Ac.png", "TreasureChest_Ao.png", "Streak prize Box Closed.png",
                    "Streak prize Box Open.png", "Crossword Climber Prize Box.png",
                    "Crossword Climber Prize Open.png"}});
    BuildVideoOffers();
    popup.TreasureBoxBubble =
        Ui().Under(popup.TreasureChestPicture)
            .Picture({.id = "TreasureBoxBubble", .frame = "SectionRewardBubble.png", .colour = tokenGreen});
    const Nui::Builder onBubble = Ui().Under(popup.TreasureBoxBubble);
    popup.TreasureBoxBubbleText1 = onBubble.Text({.id = "TreasureBoxBubbleText1", .colour = tokenGreen});
    popup.TreasureBoxBubbleText2 = onBubble.Text({.id = "TreasureBoxBubbleText2", .colour = tokenGreen});
}

// Restores what LayOutSmallChest and a page's animation change. The video button's x is left out,
// because each offer sets it on every frame that it is drawn.
void ResetChest() {
    Hide({popup.TreasureChestPicture});
    Place(popup.TreasureChestPicture, {.scale = 1});
    Place(popup.rewardwatchAdBarPicture, {.y = -150});
    Place(popup.rewardwatchadvertButton, {.y = 0, .scale = 1});
    Place(popup.TreasureBoxBubble, {.x = -184, .y = 96, .scale = 1});
    Place(popup.TreasureBoxBubbleText1, {.y = 70, .scale = 0.95f});
    Place(popup.TreasureBoxBubbleText2, {.y = -6, .scale = 0.45f});
}

void ShowChest(ChestFrame frame) {
    // Hide takes everything beneath the chest with it, while SetHidden brings back the picture
    // alone. Using Show instead would bring the bubble and both offers back too early.
    Hide({popup.TreasureChestPicture});
    popup.TreasureChestPicture->SetHidden(false);
    popup.TreasureChestPicture->SetTextureIndex(frame);
}

// A value of 3 reads as 15 tokens, and a value of 40 as 40 coins. The doubler changes only the
// unit's wording: the number stays the plain amount, which is also what PayReward passes to
// IncreaseCoins.
void FillBubble(Reward reward) {
    std::string unit = Text(reward.isCoins() ? "coinsMess" : "tokensMess");
    if (reward.isCoins() && PlayerProgress::CoinDoubler == 1) unit += " x2";
    popup.TreasureBoxBubbleText1->SetText(std::to_string(reward.amount()));
    popup.TreasureBoxBubbleText2->SetText(unit);
    for (NuiBaseControl* part : BubbleParts()) part->SetColour(reward.colour());
}

void FadeInBubble(float amount) {
    Show(popup.TreasureBoxBubble);
    // Callers pass a value that keeps growing with time, so the clamp is what holds the bubble at
    // full alpha after the fade.
    for (NuiBaseControl* part : BubbleParts()) part->SetAlpha(std::clamp(amount, 0.f, 1.f));
}

void LayOutSmallChest() {
    Place(popup.TreasureChestPicture, {.scale = 0.5f});
    Place(popup.TreasureBoxBubble, {.x = -122, .y = 30, .scale = 0.6f});
    Place(popup.TreasureBoxBubbleText1, {.y = 42, .scale = 0.57f});
    Place(popup.TreasureBoxBubbleText2, {.y = -4, .scale = 0.275f});
    Place(popup.rewardwatchAdBarPicture, {.y = 0});
    Place(popup.rewardwatchadvertButton, {.x = 230, .y = -76, .scale = 0.7f});
}

void OfferVideo(Reward reward, int bonus, NuiFlowingText* text) {
    popup.offerrewardedadbonus = true;
    const bool coins = reward.isCoins();
    // rewardedadsisCoins tells which of the two amounts counts. Only that one is written, and the
    // other keeps whatever it held, so the flag and the amount have to be set together.
    advertIntent.rewardedadsisCoins = coins;
    (coins ? advertIntent.rewardscreenrewardedadCoinsToGive
           : advertIntent.rewardscreenrewardedadTokensToGive) = bonus;

    popup.rewardwatchadvertButton->SetUpColour(reward.colour());
    popup.rewardwatchadvertButton->SetDownColour(reward.colour());
    popup.rewardwatchadvertText->SetColour(reward.colour());
    text->SetText(fmt::format("{} {}{}", Text("watchadextraMess"), bonus,
                              Text(coins ? "extrafreecoinsMess" : "extrafreetokensMess")));

    Place(popup.popupButton[0], {.scale = 0.6f});
    Place(popup.popupLabel[0], {.y = 30, .scale = 0.6f});
}

void FadeInSmallVideoOffer(float time) {
    if (time <= kSmallOfferFrom) return;
    NuiButton* bar = popup.smallpanelrewardwatchadvertButton;
    // The bar fades in first and its text follows. At 7.25 fade is 0.5, so the bar is half visible
    // and the text is not; at 7.75 fade is 1.5, so the bar is full and the text half visible.
    const float fade = (time - kSmallOfferFrom) * 2;
    Show(bar);
    bar->SetUpColour(bar->upColour().WithAlpha(std::min(1.f, fade)));
    popup.smallpanelrewardwatchadvertText->SetAlpha(std::clamp(fade - 1, 0.f, 1.f));
    // Cutting off the sine's negative half makes the button swing up to 10 to the right of 230,
    // then rest there before the next swing. LayOutSmallChest uses the same 230.
    Show(popup.rewardwatchadvertButton, {.x = 230 + 10 * std::max(0.f, std::sin(8 * engine::GameTime()))});
}

void PlayRattle() {
    // The cap keeps a large leftover count from silencing the rattle for longer than 0.1 seconds.
    // The count is later set to the interval, not increased by it, so a long frame gives one sound
    // and not a burst to catch up.
    popup.rattlecount = std::min(popup.rattlecount - engine::DeltaTime(), 2 * kRattleInterval);
    if (popup.rattlecount >= 0) return;
    popup.rattlecount = kRattleInterval;
    Sfx::Play("nut_pickup" + std::to_string(TextDataCreator::GetIntRandomRange(1, 4)));
    FrontEnd::VibrateForTreasureChestRattle();
}

void PlayChestFanfare() {
    // Sounds on every other call. From 20 the count drops to 19 and plays, drops to 18 and stays
    // silent, and so on down to 1, which makes ten sounds. At 0 the first test stops it from
    // falling further.
    if (popup.treasureSFXCount > 0 && --popup.treasureSFXCount % 2 == 1) Sfx::Play("fanfare3");
}

void PayReward(Reward reward) {
    // Tokens return early, as the counter refreshed below is for coins.
    if (!reward.isCoins()) return PlayerProgress::GiveTokens(reward.amount());
    PlayerProgress::IncreaseCoins(reward.amount());
    RefreshCoinCounter();
}

void RefreshCoinCounter() {
    PlayerProgress::coinsshowing = PlayerProgress::Coins;
    Info::UpDateVCText();
}

}  // namespace Popup
