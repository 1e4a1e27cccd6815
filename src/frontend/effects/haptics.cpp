/*
 * Plays a haptic for each game event and keeps frontEnd.VibrateTime, which a request raises to the
 * event's length and VibrateAsAppropriate runs down once a frame.
 */
#include "platform/haptics.h"

#include <fmt/format.h>

#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/sfx.h"
#include "progress/settings.h"

namespace FrontEnd {
namespace {

using platform::HapticKind;

constexpr float kShort = 0.1f;
constexpr float kLong = 0.5f;

bool Vibrate(HapticKind kind, float seconds) {
    if (!PlayerProgress::Getvibrationon()) return false;
    platform::Get<platform::Haptics>().Play(kind);
    // The longer time wins, so a short buzz never cuts a long one: with 0.4 left, a kShort request
    // leaves 0.4.
    frontEnd.VibrateTime = std::max(frontEnd.VibrateTime, seconds);
    return true;
}

}  // namespace

// clang-format off
void VibrateForButtonPress()               { Vibrate(HapticKind::Selection, kShort); }
void VibrateForTreasureChestRattle()       { Vibrate(HapticKind::Failure, kShort); }
void VibrateForSingleSquare()              { Vibrate(HapticKind::Light, kShort); }
void VibrateForStreakAdvance()             { Vibrate(HapticKind::Success, kLong); }
void VibrateForPuzzleSolved()              { Vibrate(HapticKind::Success, kLong); }
void VibrateForBeatPackConfettiExplosion() { Vibrate(HapticKind::Success, kLong); }
// clang-format on

void VibrateForCoinOrTokenRewardLanding() {
    // The sound hangs on Vibrate's answer, so it is silent too while vibration is off.
    if (Vibrate(HapticKind::Success, kShort))
        Sfx::Play(fmt::format("nut_pickup{}", TextDataCreator::GetIntRandomRange(1, 4)));
}

void VibrateAsAppropriate() {
    // Held at 0 once the time has run out.
    frontEnd.VibrateTime = std::max(0.f, frontEnd.VibrateTime - engine::DeltaTime());
    frontEnd.VibrationIndicatorPicture->SetHidden(true);
}

}  // namespace FrontEnd
