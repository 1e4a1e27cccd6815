// Carries player progress's events, log entries and remote-value reads to the service modules. Each does
// nothing while its module is missing. The game derives from this, adds the rest and attaches the result.
#pragma once

#include "progress/services.h"

namespace services {

class ProgressReports : public ProgressServices {
public:
    void TrackRichEvent(const std::string& name, const RichEventParameters& parameters) override;
    void LogSupportEvent(const std::string& key, const std::string& info, int maxRecords) override;
    void ReportException(const std::string& message) override;

    std::optional<std::int64_t> RemoteLong(const std::string& key) override;
    std::optional<bool> RemoteBool(const std::string& key) override;
    std::optional<double> RemoteDouble(const std::string& key) override;
    std::optional<std::string> RemoteString(const std::string& key) override;
    bool RemoteContainsKey(const std::string& key) override;
};

}  // namespace services
