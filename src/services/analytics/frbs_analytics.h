// Analytics events with typed parameters. Until the service has started every event is dropped, as is one
// whose name breaks the rule of analytics_names.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics.h"
#include "services/module.h"
#include "support/dev_logger.h"

// Gives the game three ways to send an event: by name alone, with one parameter, or with a list
// gathered over several calls. The list is shared state: AddParameter extends it,
// LogEventWithParameters sends it without emptying it, and a standard event with parameters
// replaces it. A caller that builds its own list should therefore clear it first and let no such
// standard event come between. Readiness is set by a routine launched from Start.
class FrbsAnalytics : public services::Module<FrbsAnalytics> {
public:
    // Text, a whole number or a real number.
    using Value = platform::AnalyticsParameter::Value;
    using OptionalText = std::optional<std::string>;

    void LogEvent(const std::string& eventName);
    // Uses a list of its own, so the pending parameters are neither sent nor changed.
    void LogEvent(const std::string& eventName, const std::string& parameterName, Value parameterValue);

    // The pending parameters stay until they are cleared. With none, LogEventWithParameters sends nothing.
    void ClearParameters() { eventParameters.clear(); }
    int GetNumParameters() const { return static_cast<int>(eventParameters.size()); }
    // Does not look for duplicates: adding the same name twice leaves two entries, and
    // GetNumParameters counts both.
    void AddParameter(std::string parameterName, Value parameterValue, bool validate);
    void LogEventWithParameters(const std::string& eventName);

    // Called by the remote configuration when the player's test name changes, including when it
    // goes away.
    static void Record_ABTest(const OptionalText& testName);

    void SetUserId(const std::string& id);
    void SetUserProperty(const std::string& propertyName, const OptionalText& propertyValue);
    void RemoveUserProperty(const std::string& propertyName) { SetUserProperty(propertyName, std::nullopt); }
    void SetCurrentScreen(std::string_view /*screenName*/, std::string_view /*screenClass*/) {}

    // Only strips characters, so a result can still be refused by Send.
    static std::string GetValidEventName(std::string_view name);
    static std::string GetValidParameterName(std::string_view name) { return GetValidEventName(name); }

    // The service's standard events. Those with parameters replace the pending ones.
    void LogEventAdImpression(const std::string& adPlatform, const std::string& adFormat,
                              const std::string& adSource, const std::string& adUnitName,
                              const std::string& currency, double value);
    void LogEventEarnVirtualCurrency(const std::string& virtualCurrencyName, int amount);
    void LogEventSpendVirtualCurrency(const std::string& itemName, const std::string& virtualCurrencyName,
                                      int amount);
    // Like the other standard events without parameters, this goes through LogEvent and leaves the
    // pending list alone.
    void LogEventBeginCheckout() { LogEvent("begin_checkout"); }
    void LogEventAddToCart(const std::string& itemName);
    void LogEventLevelStart(const std::string& levelName);
    void LogEventLevelEnd(const std::string& levelName, bool success);
    void LogEventLevelUp(int level, const OptionalText& character);
    void LogEventLevelUp(std::string_view /*levelName*/, const OptionalText& /*character*/) {}
    void LogEventLogin() { LogEvent("login"); }
    void LogEventPostScore(int score, std::optional<int> level, const OptionalText& character);
    void LogEventSelectContent(const std::string& contentType, const std::string& itemId);
    void LogEventShare(const std::string& contentType, const std::string& itemId);
    void LogEventTutorialBegin() { LogEvent("tutorial_begin"); }
    void LogEventTutorialComplete() { LogEvent("tutorial_complete"); }
    void LogEventUnlockAchievement(const std::string& achievementId);

    // Also read by the start-up of the remote configuration, which waits a limited time for it
    // before it goes on.
    bool IsInitialised = false;

protected:
    void Start() override;
    void OnFocus(bool hasFocus) override;

private:
    engine::Routine StartCollecting();
    // The one place where events leave the module, so a rule for all events belongs here.
    void Send(const std::string& eventName, const platform::AnalyticsParameters& parameters);
    // Takes the list by value so that it can be moved into the pending one.
    void LogStandardEvent(const std::string& eventName, platform::AnalyticsParameters parameters);

    static inline const DevLogger DL{"FrbsAnalytics"};
    platform::AnalyticsParameters eventParameters;
};
