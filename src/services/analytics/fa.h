// The door through which the game sends named analytics events with text parameters. It rewrites names into
// the service's form and drops what still does not fit. It never fails, and does not wait for the service to
// start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics.h"
#include "services/module.h"
#include "support/dev_logger.h"

class FA : public services::Module<FA> {
public:
    struct Settings {
        bool disabled = false;
        std::string appId;
        bool sendToFirebase = false;
    };

    explicit FA(Settings googleSettings) : google(std::move(googleSettings)) {}

    // An event whose parameters are all dropped is not sent.
    void LogEvent(std::string_view eventName, const TextPairs& parameters = {});

    // The analytics service has no use for these.
    void SetUserId(std::string_view /*userId*/) {}
    void SetProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    void AddProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    void RemoveProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    void FlagProperty(std::string_view /*name*/) {}
    void AddSessionProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    void BeginTimedEvent(std::string_view /*eventName*/, const TextPairs& /*parameters*/) {}
    void EndTimedEvent(std::string_view /*eventName*/, const TextPairs& /*parameters*/) {}
    void LeaveBreadcrumb(std::string_view /*breadcrumb*/) {}
    void OnError(std::string_view /*errorId*/, std::string_view /*message*/, std::string_view /*errorClass*/,
                 const TextPairs& /*parameters*/) {}

    Settings google;
    bool logging = true;

protected:
    void OnCreate() override;

private:
    bool DoNothing() const { return !settings || settings->disabled || settings->appId.empty(); }

    // Defined out of line: its filter reads a field of FA, which is not yet complete inside the class.
    static const DevLogger DL;
    const Settings* settings = nullptr;
    platform::AnalyticsParameters eventParameters;
};

namespace FAHelper {

// None for an empty list or one of odd length. An absent key skips its pair and an absent value reads "null".
// Throws std::invalid_argument for a repeated key.
std::optional<TextPairs> Parameters(const services::AlternatingList& args);

}  // namespace FAHelper
