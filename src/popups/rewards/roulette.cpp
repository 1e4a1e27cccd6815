/*
 * Swings a needle over five multipliers, then counts the player's stake up to the multiplied prize
 * and pays it out in coins. OpenRoulette sets the stake and lays out the panel that BuildRoulette
 * made, and StepRoulette carries the round on from there. popup.roulettestopped chooses between
 * the two phases: SwingNeedle until a press on the button raises it, CountOutPrize afterwards. The
 * multiplier written by the last swing is the one that pays.
 */
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/tutorials.h"
#include "popups/popup.h"
#include "progress/currency.h"

namespace Popup {
namespace {

struct Sector {
    int multiplier = 1;
    Vec2 labelAt;
};

// From the needle's angle 0 round to -180. Their labels are the first five body texts.
const Sector kSectors[] = {{1, {-130, 166}}, {2, {-82, 238}}, {5, {0, 262}}, {2, {82, 238}}, {1, {130, 166}}};
constexpr int kSectorCount = 5;
// The half circle of 180 degrees shared among five sectors, so it has to change along with
// kSectorCount.
constexpr float kSectorDegrees = 36;
constexpr Color kUnlitSector{0.5f, 0.5f, 1};

// Seconds after the stop.
constexpr float kStakeDrained = 1;
constexpr float kPrizeCounted = 2;
constexpr float kContinueShown = 4;

// Kept here because the count runs over many steps after OpenRoulette has returned.
int stake = 0;

// A second press still vibrates but returns before the timer, so it can't start the count again.
void StopNeedle() {
    FrontEnd::VibrateForButtonPress();
    if (popup.roulettestopped) return;
    popup.roulettestopped = true;
    popup.rouletterewardtimer = 0.001f;
}

void SwingNeedle() {
    // The sine lingers at both ends and is fastest in the middle: each x1 is lit for about 30% of
    // a swing, the x5 for about 13%.
    const float angle = 90 * std::sin(4 * engine::GameTime()) - 90;
    popup.rouletteneedle->SetLocalRotation(angle);
    // At -90 degrees, 90 / 36 = 2.5 rounds up to 3 and gives sector 2, the x5. At 0 the sum gives
    // -1, which the clamp turns into sector 0.
    const int lit = std::clamp(static_cast<int>(std::ceil(-angle / kSectorDegrees)) - 1, 0, kSectorCount - 1);
    for (int sector = 0; sector < kSectorCount; ++sector)
        BodyTexts()[sector]->SetColour(sector == lit ? engine::kWhite : kUnlitSector);
    popup.roulettemultiplier = kSectors[lit].multiplier;
    if (lit == 0 || lit == kSectorCount - 1) FrontEnd::VibrateForSingleSquare();
}

void PayPrize(int prize) {
    // CountOutPrize pays only while this flag is down, so raising it keeps later steps from paying
    // again.
    popup.updatedRewards = true;
    PlayerProgress::IncreaseCoins2(prize);
    RefreshCoinCounter();
    Tutorials::FlyToCounter({240, 180}, Tutorials::Currency::Coin, 20);
}

// With a stake of 100 and x5, popuptext7 reads 75 after 0.25 seconds, and popuptext8 reads 300
// after 1.5.
void CountOutPrize() {
    const float time = popup.rouletterewardtimer += engine::DeltaTime();
    if (time <= kStakeDrained)
        return popup.popuptext7->SetText(std::to_string(static_cast<int>((1 - time) * stake)));

    const int prize = popup.roulettemultiplier * stake;
    // Capped at 1, so the figure rests on the prize once it is reached.
    const float counted = std::min(time - kStakeDrained, 1.f);
    popup.popuptext7->SetText("");
    popup.popuptext8->SetText(std::to_string(static_cast<int>(stake + (prize - stake) * counted)));
    if (time > kPrizeCounted && !popup.updatedRewards) PayPrize(prize);
    if (time > kContinueShown) Show(popup.popupButton[0]);
}

}  // namespace

void BuildRoulette() {
    popup.rouletterewardbackground = Ui().MultiPicture(
        {.id = "rouletterewardbackground", .at = {0, 166}, .frames = {"Roulette Reward Panel Coins.png"}});
    const Nui::Builder ui = Ui().Under(popup.rouletterewardbackground);
    popup.rouletteneedle =
        ui.Picture({.id = "rouletteneedle", .at = {0, -72}, .frame = "Roulette Reward Needle.png"});
    popup.roulettebutton = ui.Button({.id = "roulettebutton",
                                      .at = {0, -72},
                                      .frame = "Roulette Reward Button Stop.png",
                                      .downColour = coinYellow,
                                      .onBegan = StopNeedle});
}

void ResetRoulette() {
    Hide({popup.rouletterewardbackground});
    popup.doingroulette = false;
    popup.roulettestopped = false;
}

void OpenRoulette(int coins) {
    stake = coins;
    popup.doingroulette = true;
    Hide({popup.popupbackground});
    Show(popup.rouletterewardbackground);
    Place(popup.popupTitle, {.colour = engine::kWhite});
    Place(popup.popupButton[0], {.y = -60});
    for (int sector = 0; sector < kSectorCount; ++sector) {
        const auto& [multiplier, at] = kSectors[sector];
        ShowText(BodyTexts()[sector], "x" + std::to_string(multiplier),
                 {.x = at.x, .y = at.y, .scale = 0.6f});
    }
    ShowText(popup.popuptext6, Text("stopMess"), {.y = 136, .scale = 0.8f, .colour = {0, 0, 1}});
    ShowText(popup.popuptext7, std::to_string(stake), {.x = -232, .y = 156, .scale = 0.6f});
    ShowText(popup.popuptext8, "?", {.x = 232, .y = 156, .scale = 0.6f});
    // Comes after the labels are shown, to light the right one before the first step.
    SwingNeedle();
}

// Meant for one call a frame, since the count adds DeltaTime on each.
void StepRoulette() {
    popup.roulettestopped ? CountOutPrize() : SwingNeedle();
}

}  // namespace Popup
