// The log. An error means a real fault: scripted play fails on it. Main thread only.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

void WriteLog(LogType type, std::string_view message);
Event<LogType, std::string_view>& MessageLogged();

// Errors, failed assertions and exceptions logged so far.
int LoggedErrorCount();

// Only warnings and worse reach the terminal, unless the environment variable BRIMVAST_VERBOSE is set.
template <typename... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogType::Log, fmt::format(pattern, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogType::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogType::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

// Runs `call`; an exception is logged and ends only that call.
template <typename Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        WriteLog(LogType::Exception, failure.what());
    }
}

// Stops in the debugger when one is attached.
void BreakIntoDebugger();

}  // namespace engine
