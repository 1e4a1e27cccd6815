// Analytics and crash reports that go no further than the records "analytics" and "crash_reports".
#pragma once

#include "platform/analytics.h"
#include "platform/crash_reports.h"
#include "platform/local/record_file.h"

namespace platform {

// Settings: local.analytics.check, where "no-fill" is an unavailable service.
class LocalAnalytics : public Analytics {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    bool HasDefaultApp() const override { return available; }

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeout(int) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;

private:
    RecordFile record{"analytics"};
    bool available = false;
    bool collecting = true;
};

class LocalCrashReports : public CrashReports {
public:
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& line) override;
    void RecordNonFatal(const std::exception& exception) override;

private:
    RecordFile record{"crash_reports"};
};

}  // namespace platform
