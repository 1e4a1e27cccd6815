/*
 * Splits text into views without copying it, and filters lines by how they start. Lines and Fields
 * cut everything at once, while TakeField takes one field at a time and moves the caller's view
 * forward.
 */
#include "data/text_utils.h"

#include <algorithm>

#include "engine/text.h"

inline namespace Vornick {
namespace TextUtils {

namespace {

bool StartsWithAny(std::string_view line, const std::vector<std::string>& prefixes) {
    return std::ranges::any_of(prefixes,
                               [line](const std::string& prefix) { return line.starts_with(prefix); });
}

}  // namespace

LineFilter LineFilter::Requiring(std::string_view prefix) {
    LineFilter filter;
    filter.m_StartsWith.m_Require = std::vector{std::string(prefix)};
    return filter;
}

// An empty list of required prefixes keeps no line, whereas no list at all leaves the choice to
// m_Ignore.
bool LineFilter::Keeps(std::string_view line) const {
    if (m_StartsWith.m_Require) return StartsWithAny(line, *m_StartsWith.m_Require);
    return !m_StartsWith.m_Ignore || !StartsWithAny(line, *m_StartsWith.m_Ignore);
}

std::vector<std::string_view> Lines(std::string_view text, const LineFilter& filter) {
    std::vector<std::string_view> lines = engine::SplitLines(text);
    std::erase_if(lines, [&filter](std::string_view line) { return !filter.Keeps(line); });
    return lines;
}

std::string_view TakeField(std::string_view& rest, char separator) {
    while (rest.starts_with(separator)) rest.remove_prefix(1);
    // The separator after the field stays in rest for the next call to skip: "a\t\tb" gives "a"
    // and leaves "\t\tb". For the last field find gives npos, and substr takes all that is left.
    const std::string_view field = rest.substr(0, rest.find(separator));
    rest.remove_prefix(field.size());
    return field;
}

std::vector<std::string_view> Fields(std::string_view line, char separator) {
    return engine::Split(line, separator, engine::Empties::Drop);
}

}  // namespace TextUtils
}  // namespace Vornick
