// Confetti and sparkle bursts, drawn over every screen. They share one pool of pieces: a new burst takes its
// pieces over even if they are still flying.
#pragma once

#include "engine/math.h"

namespace FrontEnd {

enum ConfettiTint : int { kBronzeConfetti, kSilverConfetti, kGoldConfetti, kRainbowConfetti };

void CreateConfetti();
// Fires the whole pool up from below the screen. The type is a ConfettiTint.
void ResetConfetti(int type);
// Stars that twinkle once, within that radius and delay.
void SetupSparkles(float x, float y, float maxradius, float maxdelay, float size);
void UpdateConfetti();

}  // namespace FrontEnd
