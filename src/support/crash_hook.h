// How the toolbox reaches the crash reporter, which lives in a higher layer and installs itself here.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

// Either function may be empty.
struct CrashHook {
    std::function<void(std::string_view message)> LogMessage;
    std::function<void(const std::exception& failure)> ReportException;
};

inline CrashHook crashHook;
