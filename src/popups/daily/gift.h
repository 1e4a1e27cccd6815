// Gifts from customer support. Support hands over the next one only when the last gift popup has gone, so one
// set of fields serves them all.
#pragma once

#include <array>
#include <string>

namespace Popup {

struct GiftState {
    int giftedcoins = 0;
    int giftedtokens = 0;
    bool disableAds = false;
    // An empty name is a free slot.
    std::array<std::string, 30> completedPacks;
    // The gift named a pack, so the page lists the names and leads back to the start menu.
    bool showinggiftbuttonneeded = false;
};

// Call it once the player's progress is loaded.
void ListenForGifts();
void ZeroCompleteAndOpenPacks();
// Completes the named packs and saves and reloads the progress. True when the gift names any pack, even one
// that matches none.
bool ProcessGiftedPacks();

}  // namespace Popup
