// Locale-free string functions. Strings hold UTF-8; case changes touch ASCII letters only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The whole text must be the number, with an optional sign and surrounding white space, and fit the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

enum class Empties { Keep, Drop };

// The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
// Lines end in LF, CRLF or CR. A final line ending adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Dictionary order: punctuation, digits, then letters regardless of case; lower case wins a tie.
bool DictionaryLess(std::string_view a, std::string_view b);

// Fills "{0}", "{1:00}" (zero-padded) and "{{" in a pattern that comes from data. A placeholder without an
// argument stays as it is. For patterns in code, use fmt::format.
std::string FillPattern(std::string_view pattern, std::span<const std::string> arguments);

// "True" or "False".
std::string_view BoolText(bool value);

// Invalid UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::size_t Utf16Length(std::string_view text);

// Escapes everything but letters, digits and "-._~", so that the result is one path segment or query value.
std::string PercentEncode(std::string_view text);

}  // namespace engine
