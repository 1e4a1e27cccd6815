// Whole files for tests to compare, read with no bound: the game itself reads only through engine/files.h.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// None when the file cannot be opened.
inline std::optional<std::string> FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
