/*
 * Turns a failed index check into one text that is logged and, on request, thrown.
 */
#include "support/try.h"

#include <stdexcept>

#include "engine/log.h"

void Try::detail::ReportBadIndex(Form form, std::string_view label, std::size_t size, int index, bool raise) {
    const std::string text =
        form == Form::List ? fmt::format("[{}] Count={} Index={} List ({})", label, size, index, platform)
                           : fmt::format("[{}] Length={} Index={} Array ({})", label, size, index, platform);
    // Logged first, so the error is on record even if a caller catches the exception.
    engine::LogError("Index out of range: {}", text);
    if (raise) throw std::out_of_range(text);
}
