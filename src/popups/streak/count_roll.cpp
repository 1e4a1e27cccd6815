/*
 * Moves the streak's three digits sideways as one, from the page's time and the frame's length.
 * The offset and speed carry over between frames, so Step has to run on each of them.
 */
#include "popups/streak/count_roll.h"

#include <algorithm>

#include "engine/clock.h"
#include "frontend/effects/haptics.h"
#include "popups/popup.h"

namespace Popup {
namespace {

constexpr float kLeaves = 0.5f;
constexpr float kEnters = 1.5f;
constexpr float kRests = 2.5f;
constexpr float kPace = 8;

}  // namespace

void CountRoll::Step(float time, int newCount) {
    const float seconds = engine::DeltaTime();
    // Swaps the number once, even if a long frame jumps straight past the resting time.
    if (time >= kEnters && !showsNewCount) {
        showsNewCount = true;
        speed = -200;
        x = 800;
        SortBigStreakNumber(newCount);
        FrontEnd::VibrateForStreakAdvance();
        ++flips;
    }
    if (time >= kRests) {
        x = 0;
    } else if (time >= kEnters) {
        SpringIn(seconds);
    } else if (time >= kLeaves) {
        // The speed starts at 100 and loses 400 a second, so the number edges right for a quarter
        // of a second before flying left.
        x += speed * seconds * kPace;
        speed -= 400 * seconds;
    }
    popup.StreakBigNumberHundreds->SetLocalPositionX(popup.hundredsstartX + x);
    popup.StreakBigNumberTens->SetLocalPositionX(popup.tensstartX + x);
    popup.StreakBigNumberUnits->SetLocalPositionX(popup.unitsstartX + x);
}

void CountRoll::SpringIn(float seconds) {
    const bool wentLeft = speed < 0;
    if (!homing && x < 200) speed = std::min(speed + 800 * seconds, -10.f);
    if (x < 0) homing = true;
    if (homing) speed += (x < 0 ? 800 : -800) * seconds / flips;
    if ((speed < 0) != wentLeft) {
        ++flips;
        FrontEnd::VibrateForStreakAdvance();
    }
    x += speed * seconds * kPace;
}

}  // namespace Popup
