// The pool of coins and tokens that fly in an arc to their counters.
#include <algorithm>

#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/tutorials.h"
#include "play/grid.h"

namespace Tutorials {
namespace {

// Seconds that one flight lasts, not counting the delay before it.
constexpr float timelength = 0.6f;
constexpr float kArcHeight = 150;

// One slot of the pool. The flying flag is set from the moment the slot is taken, so a coin still
// waiting out its delay cannot be reused.
struct coinSprite {
    bool flying = false;
    Currency type = Currency::Coin;
    float delay = 0;
    float timer = 0;
    float initialx = 0;
    float initialy = 0;
    NuiMultiPicture* sprite = nullptr;
};

std::array<coinSprite, 10> coins;

void Fly(coinSprite& coin) {
    const NuiBaseControl* counter =
        coin.type == Currency::Coin ? grid.Coinsbackground : grid.Tokensbackground;
    const Vec2 from(coin.initialx, coin.initialy);
    const Vec2 to(counter->localPositionX(),
                  grid.HudBar->localPositionY() + grid.Coinsbackground->localPositionY());
    // Runs from 0 to 1. Halfway, at 0.3 seconds, the coin is at the midpoint of the line plus the
    // full 150 of height.
    const float progress = coin.timer / timelength;
    coin.sprite->SetLocalPosition(from + progress * (to - from) +
                                  Vec2(0, kArcHeight * std::sin(3.14f * progress)));

    coin.timer += engine::DeltaTime();
    coin.flying = coin.timer <= timelength;
    // The sprite is first shown here, after it has been placed, so it never appears at the spot
    // where its last flight ended.
    coin.sprite->SetHidden(!coin.flying);
    if (!coin.flying) FrontEnd::VibrateForCoinOrTokenRewardLanding();
}

}  // namespace

// Must run before any coin is generated, since the other functions use the sprites without a
// check.
void CreateCoinSprites() {
    const Nui::Builder ui{.art = example.popupBlendRenderer, .parent = example.root, .depth = 4};
    for (int slot = 0; coinSprite & coin : coins) {
        coin.sprite = ui.MultiPicture({.id = "coinsprite" + std::to_string(slot++),
                                       .frames = {"Hud_Coins_Button_A.png", "Hud_Tokens_Button_A.png"},
                                       .hidden = true});
    }
}

void GenerateACoin(float x, float y, Currency type) {
    const auto coin = std::ranges::find(coins, false, &coinSprite::flying);
    // With all ten slots in flight the coin is simply dropped; nothing here touches the player's
    // balance.
    if (coin == coins.end()) return;
    // The delay depends on the slot, so coins made together leave one after another: slot 0 at
    // once, slot 3 after 0.2 seconds. The assignment below also resets the timer, and has to carry
    // the sprite over.
    const float delay = static_cast<float>(coin - coins.begin()) / 15;
    *coin = {
        .flying = true, .type = type, .delay = delay, .initialx = x, .initialy = y, .sprite = coin->sprite};
    // The currency's value is the frame index, so the frames in CreateCoinSprites must keep the
    // order of the enumeration.
    coin->sprite->SetTextureIndex(static_cast<int>(type));
}

void FlyToCounter(Vec2 from, Currency type, int count) {
    // A reward of 25 shows at most ten coins, fewer if some slots are still busy.
    for (int i = 0; i < std::min<int>(count, coins.size()); ++i) GenerateACoin(from.x, from.y, type);
}

// Meant to run once a frame, as both the delay and the flight advance by the frame's time.
void ControlCoins() {
    for (coinSprite& coin : coins) {
        if (!coin.flying) continue;
        if (coin.delay > 0) {
            coin.delay -= engine::DeltaTime();
        } else {
            Fly(coin);
        }
    }
}

}  // namespace Tutorials
