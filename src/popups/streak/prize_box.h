// The gift box that comes up over a dark veil, rattles and opens. The streak's Sunday prize, the diary's
// monthly prize and the climber's prizes share it.
#pragma once

#include "toolkit/build.h"

namespace Popup {

// The frames of StreakOverlayPrize and of StreakOverlayPlusOrToken.
enum PrizeBoxFrame { GiftClosed, GiftOpen, ClimberGiftClosed, ClimberGiftOpen };
enum PrizeIconFrame { StreakSaveIcon, TokensIcon, CoinsIcon };

struct PrizeBoxControls {
    // Each hangs on the one before, and the first on daysbox.
    NuiPicture* StreakOverlay = nullptr;
    NuiMultiPicture* StreakOverlayPrize = nullptr;
    NuiMultiPicture* StreakOverlayPlusOrToken = nullptr;
    NuiFlowingText* StreakOverlayExplainText = nullptr;
    float StreakOverlayPrizestartx = 0;
    float StreakOverlayPrizestarty = 0;

    // The clock of the streak page, and of the diary's prize.
    float showstreakanimationtimer = 0;
};

// On that clock: when the box sets off, when the prize starts to fade, and when it has gone.
inline constexpr float kPrizeAppears = 4;
inline constexpr float kPrizeFades = 10;
inline constexpr float kPrizeGone = 10.5f;

void BuildPrizeBox();
// Lays the box out for a time from kPrizeAppears up to kPrizeGone, however many frames were missed. It sets
// off from `from`.
void PosePrizeBox(float time, Vec2 from);

}  // namespace Popup
