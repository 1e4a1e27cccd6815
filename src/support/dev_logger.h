// A module's tag for developer logging, with an optional filter and receiver. It only holds them: nothing is
// logged through it, so neither is ever called.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/log.h"

struct DevLogger {
    using CanLog = std::function<bool(engine::LogType type, std::string_view message)>;
    using Logged = std::function<void(engine::LogType type, std::string_view text)>;

    explicit DevLogger(std::string tag, CanLog canLog = {}, Logged logged = {})
        : tag(std::move(tag)), canLog(std::move(canLog)), logged(std::move(logged)) {}

    std::string tag;
    CanLog canLog;
    Logged logged;
};

// "Error", "Assert", "Warning", "Log" or "Exception".
constexpr std::string_view LogTypeName(engine::LogType type) {
    constexpr std::string_view kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return kNames[static_cast<int>(type)];
}
