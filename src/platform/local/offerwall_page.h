// The page of the local offerwall: a list of offers, each of which pays for reading a puzzle tip.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/canvas.h"
#include "platform/local/tips.h"

namespace platform {

// Shown from construction.
class OfferwallPage {
public:
    struct Offer {
        Tip tip;
        int tokens = 0;
        bool taken = false;
    };

    // `onTake` hears the index of an offer, once. `onClose` may destroy the page.
    OfferwallPage(const std::vector<Offer>& offers, std::function<void(int)> onTake,
                  std::function<void()> onClose);

private:
    void AddOffer(engine::ui::Element& list, const Offer& offer, int index);

    engine::ui::Canvas canvas;
    std::function<void(int)> take;
};

}  // namespace platform
