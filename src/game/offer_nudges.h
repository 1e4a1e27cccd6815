// Decides when the section map puts up an invitation, a sale, a special offer or a store page.
#pragma once

namespace Example {

// Called every frame. Ends an offer whose time is up, and queues at most one popup.
void SeeIfPromoteASaleOrSpecialOfferPopup();

// On coins, on tokens or on both.
bool IsSaleRunning();
bool IsSpecialOfferRunning();

// 0 once the running special offer's time is up, also across New Year.
int SpecialOfferSecondsLeft();
// To the midnight after the sale's last day.
int SaleSecondsLeft();

}  // namespace Example
