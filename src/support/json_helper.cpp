/*
 * Reports JSON failures at two levels: Report logs an error and calls the crash hooks, while
 * ReportCache and ReportAnswer write a warning and leave the hooks alone. RequireObject throws
 * instead, and the templates that read JSON pass its exception to one of these reporters.
 */
#include "support/json_helper.h"

#include "engine/log.h"
#include "support/crash_hook.h"
#include "support/exception_extensions.h"

void JsonHelper::detail::Report(const std::exception& failure, std::optional<std::string_view> text) {
    ExceptionExtensions::Log(failure);
    // Either hook may be unset. The text goes ahead of the exception it belongs to.
    if (text && crashHook.LogMessage) crashHook.LogMessage(*text);
    if (crashHook.ReportException) crashHook.ReportException(failure);
}

void JsonHelper::detail::ReportCache(const std::exception& failure, std::string_view file) {
    engine::LogWarning("The cached {} cannot be read, so it is not used: {}", file, failure.what());
}

void JsonHelper::detail::ReportAnswer(const std::exception& failure, std::string_view source) {
    engine::LogWarning("The answer from {} cannot be read, so it is not used: {}", source, failure.what());
}

void JsonHelper::detail::RequireObject(bool isObject, const char* typeName) {
    if (!isObject) throw std::runtime_error(fmt::format("Expected a JSON object but found {}", typeName));
}
