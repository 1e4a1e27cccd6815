// What the local adverts look like: cards with a puzzle tip, each labelled as a stand-in.
#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "platform/local/tips.h"

namespace platform {

// Covers the game and keeps its input. It is shown from construction, and cannot be closed while it counts
// down.
class FullScreenCard {
public:
    // `onClose` may destroy the card.
    FullScreenCard(const Tip& tip, std::function<void()> onClose);

    // At 0, says that the reward is earned and lets the player leave.
    void SetCountdown(int secondsLeft);

private:
    engine::ui::Canvas canvas;
    engine::ui::Button* cross = nullptr;
    engine::ui::Button* leave = nullptr;
};

// These fill `frame`, whose units are density-independent.
void BuildBannerCard(engine::ui::Element& frame, const Tip& tip);
void BuildRectangleCard(engine::ui::Element& frame, const Tip& tip);

}  // namespace platform
