// What an offerwall wrapper is doing. Each of the four slow operations has a flag that its BEGIN step sets;
// the END step clears it, calls the asker's action, which may be empty, and then raises the wrapper's event.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/event.h"

struct OfferwallActivity {
    using Text = const std::string&;
    using RequestAction = std::function<void(bool success, Text placement)>;
    using ShowAction = std::function<void(Text placement)>;
    using BalanceAction = std::function<void(bool success, Text currency, int amount)>;

    enum class Consent { ConsentDenied, ConsentGiven, ConsentNotRequired };

    struct Events {
        engine::Event<Text>& placementBecameAvailable;
        engine::Event<Text>& placementClosed;
        engine::Event<bool, Text, int>& currencyBalanceReceived;
        engine::Event<int>& currencyEarned;
        engine::Event<bool>& currencySpent;
    };

    explicit OfferwallActivity(const Events& wrapperEvents) : events(wrapperEvents) {}

    Events events;
    bool isInitialised = false;
    bool isRequestingPlacement = false;
    bool isShowingPlacement = false;
    bool isRequestingCurrencyBalance = false;
    bool isSpendingCurrency = false;
    std::string placementBeingRequested;
    std::string placementBeingShown;
    std::optional<Consent> userConsent;

    void SET_USER_CONSENT(std::optional<bool> consent);
    void INIT_END(bool success) { isInitialised = success; }
    void REQUEST_PLACEMENT_BEGIN(Text name);
    void REQUEST_PLACEMENT_END(bool success, const RequestAction& action);
    void SHOW_PLACEMENT_BEGIN(Text name);
    void SHOW_PLACEMENT_END(Text name, const ShowAction& action);
    void REQUEST_CURRENCY_BALANCE_BEGIN() { isRequestingCurrencyBalance = true; }
    void REQUEST_CURRENCY_BALANCE_END(bool success, Text currency, int amount, const BalanceAction& action);
    void SPEND_CURRENCY_BEGIN() { isSpendingCurrency = true; }
    void SPEND_CURRENCY_END(bool success);
    void CURRENCY_EARNED(int amount) { events.currencyEarned.Raise(amount); }
};
