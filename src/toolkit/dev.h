// Logging for development, stamped with the frame number. Messages are patterns with "{0}", "{1}" and so on.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/text.h"

namespace Dev {

inline std::string FormatLogString(std::string_view message) {
    return fmt::format("[{0}] {1}", engine::FrameCount(), message);
}

template <typename... Args>
void Write(engine::LogType type, std::string_view message, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> arguments{fmt::format("{}", args)...};
    engine::WriteLog(type, FormatLogString(engine::FillPattern(message, arguments)));
}

template <typename... Args>
void Log(std::string_view message, const Args&... args) {
    Write(engine::LogType::Log, message, args...);
}

template <typename... Args>
void LogWarning(std::string_view message, const Args&... args) {
    Write(engine::LogType::Warning, message, args...);
}

template <typename... Args>
void LogError(std::string_view message, const Args&... args) {
    Write(engine::LogType::Error, message, args...);
}

// A failure logs an error and stops in an attached debugger.
inline void _Assert(bool condition, std::string_view message) {
    if (condition) return;
    LogError("Dev.Assert: {0}", message);
    engine::BreakIntoDebugger();
}

// States an expectation, about a condition or an object, for the reader. It tests nothing: _Assert does.
template <typename Subject, typename... Message>
void Assert(const Subject&, const Message&...) {}

}  // namespace Dev
