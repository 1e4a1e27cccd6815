// Lines, keys and survived failures for the crash report. None of these calls fails. The first line or
// failure also sets the keys that identify the build.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/log.h"

namespace FrbsCrashlytics {

// Which of the engine's log messages are copied into the report.
enum class LogLevel { None, Error, Warning, All };
inline constexpr LogLevel logLevel = LogLevel::None;

bool Forwards(LogLevel level, engine::LogType type);

void LogMessage(const std::string& message);
void ReportException(const std::exception& exception, const std::optional<std::string>& message = {});

}  // namespace FrbsCrashlytics
