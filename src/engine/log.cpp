/*
 * Sends each message to the terminal and then to the listeners of MessageLogged, counting errors
 * on the way. The terminal's level filters only what is printed; listeners get every type.
 */
#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <csignal>
#include <cstdlib>

#include "engine/files.h"
#include "engine/text.h"

namespace engine {
namespace {

int errorCount = 0;

spdlog::logger& Terminal() {
    static spdlog::logger logger = [] {
        spdlog::logger made("brimvast", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        made.set_level(std::getenv("BRIMVAST_VERBOSE") ? spdlog::level::info : spdlog::level::warn);
        return made;
    }();
    return logger;
}

}  // namespace

void WriteLog(LogType type, std::string_view message) {
    const bool isError = type != LogType::Log && type != LogType::Warning;
    // Counted before the check for nested calls, so errors that listeners log count too.
    errorCount += isError;
    Terminal().log(isError                ? spdlog::level::err
                   : type == LogType::Log ? spdlog::level::info
                                          : spdlog::level::warn,
                   message);

    // What a listener logs is not reported to the listeners again.
    static bool reporting = false;
    if (std::exchange(reporting, true)) return;
    // Runs while `reporting` is set: an exception from a listener is logged through WriteLog
    // again, but reaches only the terminal and the count.
    Guarded([&] { MessageLogged().Raise(type, message); });
    reporting = false;
}

Event<LogType, std::string_view>& MessageLogged() {
    static Event<LogType, std::string_view> event;
    return event;
}

int LoggedErrorCount() {
    return errorCount;
}

void BreakIntoDebugger() {
    const auto status = ReadFile("/proc/self/status", Outside::SystemFacts);
    // Without a tracer the kernel reports pid 0, and an unhandled SIGTRAP would then end the
    // process.
    if (status && !Contains(*status, "TracerPid:\t0\n")) std::raise(SIGTRAP);
}

}  // namespace engine
