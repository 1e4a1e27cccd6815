// The analytics service: named events with typed parameters, a user id and user properties. It shares its
// start-up with crash reports and remote configuration, which may be used once the dependency check has
// answered `Available`. Any call may throw.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct AnalyticsParameter {
    using Value = std::variant<std::monostate, std::string, std::int64_t, double>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Unavailable, CheckFailed };

class Analytics : public Service {
public:
    // Answers once, on the main thread, in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual bool HasDefaultApp() const = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(int seconds) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // No value removes the property.
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
};

}  // namespace platform
