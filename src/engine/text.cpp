/*
 * Parses, splits, compares and converts strings byte by byte, without consulting the locale. The
 * public number parsers share one template, which trims first and then demands that the whole rest
 * is a number; pattern filling reads its argument indexes through the same parser. The views that
 * splitting and trimming return point into the caller's characters, which must outlive them.
 */
#include "engine/text.h"

#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
// Only ASCII letters have two cases here, so the bytes of a multi-byte UTF-8 character never count
// as letters.
bool IsLetter(char c) {
    return Lower(c) != Upper(c);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails below.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end rejects "12px", where parsing stops at the p. A number too large for the
    // type arrives as a failure.
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The group outweighs any byte value: '_' ranks 95, '7' ranks 256 + 55 = 311, and 'B' and 'b' both
// rank 512 + 98 = 610. Bytes above 127 fall into group 0, after the ASCII punctuation.
int DictionaryRank(char c) {
    const int group = IsLetter(c) ? 2 : IsDigit(c) ? 1 : 0;
    return group * 256 + static_cast<unsigned char>(Lower(c));
}

// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const std::string> arguments) {
    const std::size_t colon = inside.find(':');
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    // Returning nothing makes FillPattern copy the brace as plain text.
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    std::string value = arguments[*index];
    // The width is the number of zeros after the colon. With "00", "7" becomes "07" and "-7"
    // becomes "-07", as the sign is not counted and the zeros go in after it.
    const std::size_t width = colon == inside.npos ? 0 : std::ranges::count(inside.substr(colon), '0');
    const std::size_t sign = value.starts_with('-');
    if (value.size() - sign < width) value.insert(sign, width - (value.size() - sign), '0');
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

// "a,,b" gives "a", "" and "b" with Keep, but "a" and "b" with Drop. Empty text gives one empty
// piece with Keep and none with Drop.
std::vector<std::string_view> Split(std::string_view text, char separator, Empties empties) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empties == Empties::Keep) pieces.push_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    const bool hasReturns = text.find('\r') != text.npos;
    while (!text.empty()) {
        // Without a CR anywhere in the text, looking for LF alone is enough.
        const std::size_t end = hasReturns ? text.find_first_of("\r\n") : text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == text.npos) break;
        // CRLF is taken off as one ending; otherwise its LF would add an empty line. "a\r\n\nb"
        // gives "a", "" and "b".
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    // Nothing but trimmed characters is left, and the subtraction below needs a real first
    // position.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never looks at inserted text, so a `to` that
    // contains `from` cannot loop: "aaa" with "aa" replaced by "b" gives "ba". An empty `from`
    // leaves the text unchanged.
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

bool DictionaryLess(std::string_view a, std::string_view b) {
    // Lower case letters have the higher byte values, so the reversed comparison puts "a" before
    // "A". Identical strings give false, as sorting requires.
    if (EqualsIgnoringCase(a, b)) return a > b;
    return std::ranges::lexicographical_compare(a, b, {}, DictionaryRank, DictionaryRank);
}

std::string FillPattern(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    while (!pattern.empty()) {
        // An opening brace at 0 puts `close` at 1 or later, so `close - 1` below cannot wrap
        // around.
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        const auto value =
            close == pattern.npos ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), arguments);
        if (value) {
            result += *value;
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern[0];
            // A doubled brace yields one: with the argument "5", "{0}/{{x}}" becomes "5/{x}".
            // Filled-in values are not scanned again, so braces in them stay as they are.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

std::u16string ToUtf16(std::string_view text) {
    if (utf8::is_valid(text)) return utf8::utf8to16(text);
    // The padding keeps a sequence that is cut short at the very end from throwing.
    std::u16string units = utf8::utf8to16(utf8::replace_invalid(std::string(text) + ' '));
    // The padding blank is valid by itself, so it comes through as the last unit.
    units.pop_back();
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >> 10 == 0x36 && i + 1 < text.size() && text[i + 1] >> 10 == 0x37) {
            // Joins a surrogate pair and steps over its second half: 0xD83D and 0xDE00 give
            // 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code & 0x3FF) << 10) + (text[++i] & 0x3FF);
        } else if (code >> 11 == 0x1B) {
            // A surrogate without its partner is no character, and utf8::append would throw on it.
            code = 0xFFFD;
        }
        utf8::append(code, result);
    }
    return result;
}

std::size_t Utf16Length(std::string_view text) {
    // An ASCII byte is exactly one UTF-16 unit, which saves the conversion. Characters above
    // U+FFFF count as two units.
    const bool isAscii = std::ranges::all_of(text, [](unsigned char c) { return c < 128; });
    return isAscii ? text.size() : ToUtf16(text).size();
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (IsLetter(c) || IsDigit(c) || std::string_view("-._~").find(c) != text.npos) {
            result += c;
        } else {
            // Works on bytes, so "é" becomes "%C3%A9". Without the cast, a byte above 127 could be
            // formatted as a negative number.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

}  // namespace engine
