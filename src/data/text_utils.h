// Cutting the game's tab-separated tables into lines and fields. The results are views into the text
// given, which must outlive them.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Vornick {
namespace TextUtils {

struct LineFilter {
    struct StartsWith {
        std::optional<std::vector<std::string>> m_Ignore;
        // When present, m_Ignore is not consulted.
        std::optional<std::vector<std::string>> m_Require;
    };
    StartsWith m_StartsWith;

    static LineFilter Requiring(std::string_view prefix);
    bool Keeps(std::string_view line) const;
};

// A line ends at "\n", "\r\n" or "\r". A terminator at the very end adds no empty line.
std::vector<std::string_view> Lines(std::string_view text, const LineFilter& filter = {});
// The lines of a temporary string would dangle.
void Lines(std::same_as<std::string> auto&& text, const LineFilter& filter = {}) = delete;

// Empty fields are dropped, so several separators in a row count as one.
std::vector<std::string_view> Fields(std::string_view line, char separator = '\t');
// Removes the next field from the front of the text; empty when there is none left.
std::string_view TakeField(std::string_view& rest, char separator = '\t');

}  // namespace TextUtils
}  // namespace Vornick
