/*
 * Writes analytics events, user details and crash information as JSON entries to two record files,
 * one for each class. Only the dependency check gives an answer, through Answer; the logging
 * methods append at once.
 */
#include "platform/local/local_analytics.h"

#include "engine/json.h"
#include "platform/local/answers.h"

namespace platform {
namespace {

// A line may be a whole download that would not parse.
constexpr std::size_t kMaxLineBytes = 4096;

// Visitor for parameter values. An empty value matches the plain overload exactly, which wins over
// the template and gives a JSON null.
struct ValueToJson {
    engine::OrderedJson operator()(std::monostate) const { return nullptr; }
    engine::OrderedJson operator()(const auto& value) const { return value; }
};

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Answer("analytics", "check", [this, done = std::move(done)](Outcome outcome) {
        // Set before the callback runs, so HasDefaultApp is already right inside it. A "silent"
        // check never gets here and leaves the flag as it was.
        available = outcome == Outcome::Normal;
        if (outcome == Outcome::Fail) return done(DependencyStatus::CheckFailed);
        done(available ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // Events logged while collection is off are dropped, not kept for later.
    if (!collecting) return;
    engine::OrderedJson values = engine::OrderedJson::object();
    // If a name occurs twice, the later value replaces the earlier one.
    for (const auto& [key, value] : parameters) values[key] = std::visit(ValueToJson(), value);
    record.Append({{"event", name}, {"parameters", std::move(values)}});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    record.Append({{"userId", id}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    record.Append({{"property", name}, {"value", engine::OrNull(value)}});
}

void LocalCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
    record.Append({{"key", key}, {"value", value}});
}

void LocalCrashReports::Log(const std::string& line) {
    record.Append({{"line", line.substr(0, kMaxLineBytes)}});
}

void LocalCrashReports::RecordNonFatal(const std::exception& exception) {
    record.Append({{"nonFatal", std::string(exception.what()).substr(0, kMaxLineBytes)}});
}

}  // namespace platform
