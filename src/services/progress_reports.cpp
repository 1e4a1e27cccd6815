/*
 * Passes reports on to whichever service modules exist at the moment of the call and keeps no
 * state of its own. A rich event goes to two services, and a missing one does not hold back the
 * other. The typed remote reads share one key check, so an absent key gives an empty result
 * instead of a zero or false.
 */
#include "services/progress_reports.h"

#include <stdexcept>

#include "services/analytics/frbs_analytics.h"
#include "services/analytics/frbs_crashlytics.h"
#include "services/analytics/frbs_remote_config.h"
#include "services/attribution/af.h"
#include "services/help/hsx.h"

namespace services {

void ProgressReports::TrackRichEvent(const std::string& name, const RichEventParameters& parameters) {
    if (AF::Instance) AF::Instance->TrackRichEvent(name, parameters);

    FrbsAnalytics* analytics = FrbsAnalytics::Instance;
    if (!analytics) return;
    if (parameters.empty()) return analytics->LogEvent(name);
    // Parameters gather in the analytics module before the event is sent, so any left from an
    // earlier event must go first.
    analytics->ClearParameters();
    for (const auto& [key, value] : parameters) analytics->AddParameter(key, value, false);
    analytics->LogEventWithParameters(name);
}

void ProgressReports::LogSupportEvent(const std::string& key, const std::string& info, int maxRecords) {
    if (HSX::Instance) HSX::Instance->LogEvent(key, info, maxRecords);
}

void ProgressReports::ReportException(const std::string& message) {
    // The exception is only built to carry the text; nothing is thrown.
    FrbsCrashlytics::ReportException(std::runtime_error(message));
}

std::optional<std::int64_t> ProgressReports::RemoteLong(const std::string& key) {
    return RemoteContainsKey(key) ? FrbsRemoteConfig::Instance->ReadLong(key) : std::nullopt;
}

std::optional<bool> ProgressReports::RemoteBool(const std::string& key) {
    return RemoteContainsKey(key) ? FrbsRemoteConfig::Instance->ReadBool(key) : std::nullopt;
}

std::optional<double> ProgressReports::RemoteDouble(const std::string& key) {
    return RemoteContainsKey(key) ? FrbsRemoteConfig::Instance->ReadDouble(key) : std::nullopt;
}

std::optional<std::string> ProgressReports::RemoteString(const std::string& key) {
    return RemoteContainsKey(key) ? FrbsRemoteConfig::Instance->ReadString(key) : std::nullopt;
}

// The typed reads use the instance without a test of their own, so an override of this method must
// still return false while there is none.
bool ProgressReports::RemoteContainsKey(const std::string& key) {
    return FrbsRemoteConfig::Instance && FrbsRemoteConfig::Instance->ContainsKey(key);
}

}  // namespace services
