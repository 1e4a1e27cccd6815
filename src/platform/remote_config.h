// The remote-configuration service. Every value is text; a fetch only stores values, and they come into
// use, over the in-app defaults, when they are activated. Each task answers once, on the main thread, in a
// later frame. Any call may throw.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace platform {

class RemoteConfig : public Service {
public:
    using Values = std::map<std::string, std::string>;
    using Done = std::function<void(bool success)>;

    static constexpr std::uint64_t DefaultTimeoutInMilliseconds = 30'000;
    static constexpr int DefaultCacheExpirationInSeconds = 12 * 60 * 60;

    struct Settings {
        std::uint64_t fetchTimeoutInMilliseconds = DefaultTimeoutInMilliseconds;
        std::uint64_t minimumFetchIntervalInMilliseconds = DefaultCacheExpirationInSeconds * 1000;
    };

    struct Info {
        std::string fetchTime;
        std::string lastFetchStatus = "Pending";
        std::string lastFetchFailureReason;
    };

    virtual Settings GetSettings() const = 0;
    virtual void SetSettings(const Settings& settings, Done done) = 0;
    virtual void SetDefaults(const Values& defaults, Done done) = 0;
    // An expiration of zero ignores the service's cache; none means its default.
    virtual void Fetch(std::optional<double> cacheExpirationInSeconds, Done done) = 0;
    virtual void Activate(Done done) = 0;
    virtual void FetchAndActivate(Done done) = 0;

    // The defaults, overridden by the activated values.
    virtual Values AllValues() const = 0;
    // One of AllValues, without copying them all.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
    virtual Info GetInfo() const = 0;

    // The listener hears that new values were fetched and wait to be activated, or that doing so failed.
    virtual void ListenForUpdates(Done listener) = 0;
};

}  // namespace platform
