// The climber's prizes: the box leaves the chain, flies to the middle, rattles, opens and gives way to the
// chest with the amount. Nothing that leaves the page is shown before the prize has been paid.
#include <algorithm>
#include <utility>

#include "ads/ads.h"
#include "ads/chart_boost_assistant.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/event_progress.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;

// On crosswordclimberrewardtimer.
constexpr float kLandsAt = 0.5f;
// The rattle lasts from 0.5 to 3, and at 3 the box changes to its open picture.
constexpr float kOpensAt = 3;
// From 3 to 4 the open box hops. After 4 the small box also shrinks, while the big one stays still
// at full size.
constexpr float kSettlesAt = 4;
constexpr float kPaysAt = 5;
// popupTimer waits here until the prize is paid, and then runs at twice the clock's pace.
constexpr float kPaidTime = 4;

// Box and chest share this height on the small page, so the chest appears exactly where the box
// was.
constexpr float kSmallBoxY = 134.8f;
constexpr Vec2 kLaunch{0, 142};
constexpr int kMostFlying = 20;

float crosswordclimberrewardtimer = 0;
// Where the box sets off, measured as the popup's own controls are.
Vec2 ccstreakprizestart{0};
// Read once, in Begin. The bubble, the flying currency and the payment use this copy, so they
// agree even if the progress changes meanwhile.
Reward reward;

// Both pages run the same Step, and the popup's id is what tells them apart.
bool IsBig() {
    return popup.popupID == popupid::CROSSWORD_CLIMBER_FINAL_SECTION_BEATEN;
}

float Fade(float amount) {
    return std::clamp(amount, 0.f, 1.f);
}

// SetPosition works outside the container's own coordinates, so the container's position is added
// here, just as Begin subtracts it when it measures the start.
void PoseBox(Vec2 at, float degrees) {
    popup.StreakOverlayPrize->SetPosition(popup.popupContainer->position() + at);
    popup.StreakOverlayPrize->SetLocalRotation(degrees);
}

// Call it once the box stands where its flight should begin, because the start is measured here.
// It also hides the panel and title, which the callers have already laid out; Pay brings them
// back.
void Begin(PrizeBoxFrame frame) {
    reward = {progress::GetCrosswordClimberRewardAmount()};
    crosswordclimberrewardtimer = 0;
    popup.offerrewardedadbonus = false;
    popup.updatedRewards = false;
    popup.donetokens = false;
    popup.treasureSFXCount = 20;
    FillBubble(reward);

    ccstreakprizestart = popup.StreakOverlayPrize->position() - popup.popupContainer->position();
    popup.StreakOverlayPrize->SetTextureIndex(frame);
    popup.StreakOverlayPrize->SetColour(engine::kWhite);
    popup.StreakOverlayPrize->SetHidden(false);
    Hide({popup.popupbackground, popup.popupTitle, popup.popupButton[0], popup.xButton});
}

// Unlike StartBig, this leaves the box's position, tilt and scale alone, so the flight starts from
// the pose the box already has.
void StartSmall() {
    grid.suppressChartboostThisTime = false;
    ShowContinue(-30);
    UseSmallBox();
    ShowTitle("prizelevelreachedmess", {.y = 336, .scale = 0.55f});
    LayOutSmallChest();
    Begin(GiftClosed);

    // The bonus is in the same currency as the prize. An offer has to follow Begin, which clears
    // offerrewardedadbonus.
    const int bonus = reward.isCoins() ? progress::CrosswordClimberNumFreeCoinsAwardedForWatchingAd
                                       : progress::VungleRewardScreenRewardTokens;
    if (bonus > 0 && progress::GetCrosswordClimberRewardedAdOnPrize() && Ads::instance->IsAVideoAdAvailable())
        OfferVideo(reward, bonus, popup.smallpanelrewardwatchadvertText);
    if (PlaceMREC()) ShowMREC();
}

void StartBig() {
    FrontEnd::ResetConfetti(FrontEnd::kGoldConfetti);
    UseBox(TallBox);
    Place(popup.popupbackground, {.y = -40});
    ShowTitle("congratulationsmess", {.y = 210, .scale = 0.55f, .colour = engine::kWhite});
    Place(popup.TreasureBoxBubble, {.x = -110, .y = 70, .scale = 0.9f});
    Place(popup.TreasureBoxBubbleText1, {.y = 48, .scale = 0.7f});
    Place(popup.TreasureBoxBubbleText2, {.y = -4, .scale = 0.45f});

    // The popup's box takes over the exact pose of the big prize on the grid, and Step hides that
    // one, so the two look like a single object.
    popup.StreakOverlayPrize->SetPosition(grid.SpecialBigPrize->position());
    popup.StreakOverlayPrize->SetLocalRotation(grid.SpecialBigPrize->localRotation());
    popup.StreakOverlayPrize->SetScale(1);
    Begin(ClimberGiftClosed);
}

// Sines of unrelated speeds are added so that the shaking doesn't visibly repeat. The box strays
// at most 21 across, 10.5 up or down and 12 degrees from rest.
void RattleBox(Vec2 rest) {
    const auto wave = [](float speed) { return std::sin(speed * engine::GameTime()); };
    PoseBox(rest + 1.4f * Vec2(10 * wave(50) + 5 * wave(13), 5 * wave(-43) + 2.5f * wave(17)),
            8 * wave(75) + 4 * wave(18));
    PlayRattle();
}

void OpenBox(Vec2 rest, float time) {
    // The hop starts at 60 * sin(2.5), about 36 up, peaks at 60 near 3.4 and is back to 0 at 4.
    PoseBox(rest + Vec2(0, time < kSettlesAt ? 60 * std::sin(2.5f * (kSettlesAt - time)) : 0), 0);
    popup.StreakOverlayPrize->SetTextureIndex(IsBig() ? ClimberGiftOpen : GiftOpen);
    // Shrinks from 1 at time 4 through 0.75 at 4.5 to 0.5 at 5. This overrides the easing towards
    // 1 that AnimateBox has just applied in the same frame.
    if (!IsBig() && time > kSettlesAt) popup.StreakOverlayPrize->SetScale(0.5f + 0.5f * (kPaysAt - time));
    PlayChestFanfare();
    // OpenBox runs in each frame from 3 to 5, but the flight must start once. The exchange sets
    // the flag and returns its former value.
    if (std::exchange(popup.donetokens, true)) return;
    if (reward.isCoins()) {
        Tutorials::FlyToCounter(kLaunch, Tutorials::Currency::Coin, kMostFlying);
    } else {
        // Tokens fly one for one up to 20: a prize of 5 sends 5, a prize of 35 sends 20. Coins
        // send 20 whatever the amount.
        Tutorials::FlyToCounter(kLaunch, Tutorials::Currency::Token, std::min(reward.amount(), kMostFlying));
    }
}

void AnimateBox(float time) {
    NuiMultiPicture& box = *popup.StreakOverlayPrize;
    const float scale = box.scale().x;
    // Moves the scale towards 1 by one unit a second without overshooting, so a box that starts at
    // 0.6 is full size after 0.4 seconds.
    box.SetScale(scale + std::clamp(1 - scale, -engine::DeltaTime(), engine::DeltaTime()));
    if (time < 1) RefreshCoinCounter();

    const Vec2 rest{0, IsBig() ? 0 : kSmallBoxY};
    if (time <= kLandsAt) {
        // A straight flight at even speed, halfway at 0.25. The tilt is passed through unchanged
        // until the rattle takes over.
        PoseBox(ccstreakprizestart + (rest - ccstreakprizestart) * (time / kLandsAt), box.localRotation());
    } else if (time <= kOpensAt) {
        RattleBox(rest);
    } else {
        OpenBox(rest, time);
    }
}

// Step calls this once, guarded by updatedRewards, which Begin clears. It then swaps the box for
// the chest on the same spot.
void Pay() {
    popup.updatedRewards = true;
    if (IsBig()) progress::ForceCrosswordClimberClueOn(progress::ClimbFinished);
    PayReward(reward);

    Nui::SetHidden({popup.popupbackground, popup.popupTitle}, false);
    popup.StreakOverlayPrize->SetHidden(true);
    ShowChest(IsBig() ? ClimberBoxOpen : StreakBoxOpen);
    popup.TreasureChestPicture->SetColour(engine::kWhite);
    popup.TreasureChestPicture->SetLocalPosition(0, IsBig() ? 0 : kSmallBoxY);
    popup.TreasureChestPicture->SetLocalRotation(0);
}

void PresentSmall(float time) {
    if (popup.offerrewardedadbonus) FadeInSmallVideoOffer(time);
    // popupTimer leaves 4 at the doubled pace, so 8 comes two seconds after payment and 12 four,
    // which leaves time for the video offer to be seen first.
    const float continueFrom = popup.offerrewardedadbonus ? 12 : 8;
    if (time > continueFrom) FadeInContinue((time - continueFrom) * 2);
}

void PresentBig(float time) {
    // This clock runs in plain seconds: the panel fades in during the first second, the logo and
    // title half a second later. The chest and button below follow the faster popupTimer.
    const float sincePaid = crosswordclimberrewardtimer - kPaysAt;
    popup.popupbackground->SetAlpha(Fade(sincePaid));
    popup.messageboxbackgroundtop->SetHidden(false);
    popup.messageboxbackgroundtop->SetTextureIndex(0);
    popup.messageboxbackgroundtop->SetAlpha(Fade(sincePaid - 0.5f));
    popup.popupTitle->SetAlpha(Fade(sincePaid - 0.5f));

    const float settled = Fade(time - kPaidTime);
    Place(popup.TreasureChestPicture, {.y = -50 * settled, .scale = 1 - settled / 5});
    if (time > 6) FadeInPanelContinue((time - 6) * 2);
}

void Step() {
    crosswordclimberrewardtimer += engine::DeltaTime();
    if (IsBig()) grid.SpecialBigPrize->SetHidden(true);
    if (crosswordclimberrewardtimer < kPaysAt) {
        // Held at 4 in each frame before payment, so whatever is timed by popupTimer starts from
        // the same value.
        popup.popupTimer = kPaidTime;
        return AnimateBox(crosswordclimberrewardtimer);
    }
    if (!popup.updatedRewards) Pay();
    const float time = popup.popupTimer += engine::DeltaTime();
    FadeInBubble((time - kPaidTime) * 2);
    IsBig() ? PresentBig(time) : PresentSmall(time);
}

void ClimbOn(int) {
    if (progress::GetCrosswordClimberConsiderInterstitialHere())
        ChartBoostAssistant::instance->NewShowInterstitial();
    Dismiss(Clock::RunningUnlessOnMap);
    ResetMedalSwarm();
}

// The climb is over, so this goes to the start menu instead of back to the chain, and first clears
// the banner suppression and the labels of the play screen.
void LeaveSummit(int) {
    progress::suppressbanners = 0;
    HideMREC();
    HideQuotefallAuthor();
    HideModeTitles();
    ReturnToStartMenu();
}

}  // namespace

const Page climberPrizePage{.start = StartSmall, .step = Step, .button = ClimbOn, .close = StayOpen};
const Page climberSummitPage{.start = StartBig, .step = Step, .button = LeaveSummit, .close = StayOpen};

}  // namespace Popup
