/*
 * Moves the offerwall's state flags and names through the BEGIN and END steps and passes results
 * on. END steps reset the state before they call out, so an action or a listener sees the
 * operation as finished and may start the next one.
 */
#include "ads/offerwall/offerwall_activity.h"

#include <utility>

void OfferwallActivity::SET_USER_CONSENT(std::optional<bool> consent) {
    // An absent value still fills userConsent, so code that waits for it goes on; false becomes
    // ConsentDenied.
    userConsent = !consent   ? Consent::ConsentNotRequired
                  : *consent ? Consent::ConsentGiven
                             : Consent::ConsentDenied;
}

void OfferwallActivity::REQUEST_PLACEMENT_BEGIN(Text name) {
    isRequestingPlacement = true;
    placementBeingRequested = name;
}

void OfferwallActivity::REQUEST_PLACEMENT_END(bool success, const RequestAction& action) {
    isRequestingPlacement = false;
    // The name is moved out first, because the action may begin another request and overwrite the
    // field.
    const std::string name = std::exchange(placementBeingRequested, {});
    if (action) action(success, name);
    if (success) events.placementBecameAvailable.Raise(name);
}

void OfferwallActivity::SHOW_PLACEMENT_BEGIN(Text name) {
    isShowingPlacement = true;
    placementBeingShown = name;
}

void OfferwallActivity::SHOW_PLACEMENT_END(Text name, const ShowAction& action) {
    isShowingPlacement = false;
    placementBeingShown.clear();
    if (action) action(name);
    events.placementClosed.Raise(name);
}

void OfferwallActivity::REQUEST_CURRENCY_BALANCE_END(bool success, Text currency, int amount,
                                                     const BalanceAction& action) {
    isRequestingCurrencyBalance = false;
    if (action) action(success, currency, amount);
    events.currencyBalanceReceived.Raise(success, currency, amount);
}

void OfferwallActivity::SPEND_CURRENCY_END(bool success) {
    isSpendingCurrency = false;
    events.currencySpent.Raise(success);
}
