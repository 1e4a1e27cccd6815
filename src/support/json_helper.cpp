#include "support/json_helper.h"

#include "support/crash_hook.h"
#include "support/exception_extensions.h"

void JsonHelper::detail::Report(const std::exception& failure, std::optional<std::string_view> text) {
    ExceptionExtensions::Log(failure);
    if (text && crashHook.LogMessage) crashHook.LogMessage(*text);
    if (crashHook.ReportException) crashHook.ReportException(failure);
}

void JsonHelper::detail::RequireObject(bool isObject, const char* typeName) {
    if (!isObject) throw std::runtime_error(fmt::format("Expected a JSON object but found {}", typeName));
}
