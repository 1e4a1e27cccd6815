// What the fuzz targets share. Each target defines LLVMFuzzerTestOneInput; libFuzzer drives it in the fuzz
// build, and replay_main.cpp feeds it a folder of saved inputs in the others. A target must not crash, hang
// or leak on any input; errors that the game logs are expected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first byte chooses among `choices`; the rest is the input proper.
inline std::size_t TakeChoice(std::string_view& text, std::size_t choices) {
    if (text.empty()) return 0;
    const auto choice = static_cast<unsigned char>(text.front()) % choices;
    text.remove_prefix(1);
    return choice;
}
