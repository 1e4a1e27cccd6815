/*
 * Shows the current streak as one to three digit pictures, scaled by the number of digits and
 * centred as a group.
 */
#include "frontend/panels/streak_promo.h"

#include <algorithm>

#include "game/example.h"
#include "play/grid.h"
#include "progress/streak.h"

namespace FrontEnd {

void TurnOnPromoStreakOnFrontEnd() {
    struct Fit {
        float scale;
        float advance;
    };
    // For one, two and three digits.
    constexpr Fit fits[] = {{0.7f, 0}, {0.46f, 55 / 250.f}, {0.34f, 40 / 250.f}};

    grid.PromoStreakFromFrontEnd->SetHiddenRecursive(false);
    const int streak = std::clamp(PlayerProgress::currentstreak, 0, 999);
    const std::array digits{streak / 100, streak / 10 % 10, streak % 10};
    const std::array pictures{grid.PromoStreakFromFrontEndHundreds, grid.PromoStreakFromFrontEndTens,
                              grid.PromoStreakFromFrontEndUnits};
    // The first place in use: 42 gives digits 0, 4, 2 and first = 1, so the hundreds are hidden
    // and take no width.
    const int first = streak > 99 ? 0 : streak > 9 ? 1 : 2;
    const Fit fit = fits[2 - first];
    const float size = ByScreen(0.7f, 1.f, 1.f);
    const auto widthAt = [&](int place) {
        return place < first ? 0 : size * fit.advance * streaknumberwidth[digits[place]];
    };

    // Starts at the left edge of the group. For 42 at size 1 the widths are 51.48 and 56.76, so
    // left is -54.12 and the digits land at -28.38 and 25.74.
    float left = -(widthAt(0) + widthAt(1) + widthAt(2)) / 2;
    for (int place = 0; place < 3; ++place) {
        pictures[place]->SetTextureIndex(digits[place]);
        pictures[place]->SetHidden(place < first);
        pictures[place]->SetScale(size * fit.scale);
        pictures[place]->SetLocalPositionX(left + widthAt(place) / 2);
        left += widthAt(place);
    }
}

}  // namespace FrontEnd
