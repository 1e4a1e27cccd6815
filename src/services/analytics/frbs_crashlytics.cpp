/*
 * Copies log lines and survived failures into the crash report. Both public calls first run a
 * one-time setup, which hooks into the engine's log and sets the build keys. The hook ends with
 * the engine's run, and the setup is then ready to happen again.
 */
#include "services/analytics/frbs_crashlytics.h"

#include <utility>

#include "engine/application.h"
#include "engine/text.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "services/module.h"
#include "support/dev_logger.h"

namespace FrbsCrashlytics {
namespace {

platform::CrashReports& Service() {
    return platform::Get<platform::CrashReports>();
}

void OnEngineLog(engine::LogType type, std::string_view message) {
    // With logLevel at None, Forwards answers false for every type, so nothing is copied from the
    // engine's log.
    if (Forwards(logLevel, type)) LogMessage(fmt::format("[{0}] {1}", LogTypeName(type), message));
}

void SetBuildKeys() {
    using platform::InstallMode;
    const platform::Device& device = platform::Get<platform::Device>();
    const InstallMode mode = device.GetInstallMode();
    const bool debug = device.IsDebugBuild();

    // The device name is left out for a store build that is not a debug build.
    if (debug || mode != InstallMode::Store)
        Service().SetCustomKey("SystemInfo.deviceName", engine::device::Facts().name);
    Service().SetCustomKey("Application.installMode", std::string(NameOf(mode)));
    Service().SetCustomKey("Debug.isDebugBuild", std::string(engine::BoolText(debug)));
    if (debug) Service().SetCustomKey("Dev", "");
    if (mode == InstallMode::Adhoc) Service().SetCustomKey("Adhoc", "");
    if (mode == InstallMode::Store) Service().SetCustomKey("Store", "");
}

// Once for each run of the engine, since the crash-report service that takes the keys lasts as long as
// the run.
void SetUpOnce() {
    static bool done = false;
    // Raised before the work, so a log message forwarded during the setup does not start it again.
    if (std::exchange(done, true)) return;
    const engine::Subscription logging = engine::MessageLogged().Subscribe(OnEngineLog);
    engine::application::Ending().Subscribe([logging] {
        // Without this a second run in the same process would add a second subscription and copy
        // each forwarded line twice.
        engine::MessageLogged().Unsubscribe(logging);
        done = false;
    });
    services::Attempt(SetBuildKeys);
}

}  // namespace

bool Forwards(LogLevel level, engine::LogType type) {
    switch (type) {
        case engine::LogType::Log: return level >= LogLevel::All;
        case engine::LogType::Warning: return level >= LogLevel::Warning;
        // Takes in every type besides plain logs and warnings. At level Warning these and warnings
        // pass, while plain logs need All.
        default: return level >= LogLevel::Error;
    }
}

void LogMessage(const std::string& message) {
    SetUpOnce();
    services::Attempt([&] { Service().Log(message); });
}

void ReportException(const std::exception& exception, const std::optional<std::string>& message) {
    SetUpOnce();
    // Logged first, so that the line is already there when the failure is recorded.
    if (message) LogMessage(*message);
    services::Attempt([&] { Service().RecordNonFatal(exception); });
}

}  // namespace FrbsCrashlytics
