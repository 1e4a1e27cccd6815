// Builds the "key=value" lines of the information pages.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/text.h"

struct FactSheet {
    // For a fact that a phone reports and this engine does not.
    static constexpr std::string_view kNotReported = "n/a";

    template <typename T>
    void Add(std::string_view key, const T& value) {
        text += fmt::format("{}={}\n", key, value);
    }
    void Add(std::string_view key, bool value) { Add(key, engine::BoolText(value)); }
    void AddQuoted(std::string_view key, std::string_view value) { Add(key, fmt::format("\"{}\"", value)); }
    void AddPath(std::string_view key, std::string_view path) { text += fmt::format("{}\n{}\n", key, path); }

    std::string text;
};
