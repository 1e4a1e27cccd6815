#include "support/json_helper.h"

#include "support/crash_hook.h"
#include "support/exception_extensions.h"

void JsonHelper::detail::Report(const std::exception& failure, std::optional<std::string_view> text) {
    ExceptionExtensions::Log(failure);
    if (text && crashHook.LogMessage) crashHook.LogMessage(*text);
    if (crashHook.ReportException) crashHook.ReportException(failure);
}

void JsonHelper::detail::RequireObject(const engine::Json& json) {
    if (!json.is_object()) {
        throw std::runtime_error(fmt::format("Expected a JSON object but found {}", json.type_name()));
    }
}
