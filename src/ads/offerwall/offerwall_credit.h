// Pays out the offerwall's currency exactly once. For as long as it lives, it answers every balance that TJ
// receives by crediting what is new and spending the balance on the service.
//
// What has been credited but not yet spent is saved, so a spend that is refused, fails or is cut short by the
// end of the run is repeated at the next balance and not credited again.
#pragma once

#include <functional>

#include "engine/subscriptions.h"

class OfferwallCredit {
public:
    // `credit` gives the player that many tokens and saves them.
    explicit OfferwallCredit(std::function<void(int amount)> credit);

private:
    void OnBalance(int balance);
    void OnSpent(bool success);

    std::function<void(int)> credit_;
    int beingSpent_ = 0;
    engine::Subscriptions subscriptions_;
};
