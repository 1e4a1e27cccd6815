// The option that the build-time tools share: a leading "--threads N" bounds the threads that a command uses,
// so that the build's parallel steps do not each take every core.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

constexpr int mostThreads = 256;

// Takes a leading "--threads N" off the arguments and gives N: none when there is no such option, 0 when its
// count is not one of 1 to mostThreads.
inline std::optional<int> TakeThreads(std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0] != "--threads") return std::nullopt;
    int count = 0;
    const std::string_view text = arguments.size() > 1 ? std::string_view(arguments[1]) : std::string_view();
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size() || count < 1 ||
        count > mostThreads)
        return 0;
    arguments.erase(arguments.begin(), arguments.begin() + 2);
    return count;
}

}  // namespace tools
