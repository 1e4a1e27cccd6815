/*
 * Checks names for analytics and strips them of unfit characters, both by one test on UTF-16
 * units.
 */
#include "services/analytics/analytics_names.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "engine/text.h"

namespace services {
namespace {

constexpr std::size_t kMaxNameLength = 40;

bool IsLetter(char16_t unit) {
    // Made once and kept; if newlocale fails, letters are judged by the process's current locale.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? iswalpha_l(unit, unicode) : iswalpha(unit);
}

bool IsNameUnit(char16_t unit) {
    return unit == u'_' || (unit >= u'0' && unit <= u'9') || IsLetter(unit);
}

}  // namespace

bool IsValidAnalyticsName(std::string_view name) {
    const std::u16string units = engine::ToUtf16(name);
    return !units.empty() && units.size() <= kMaxNameLength && IsLetter(units.front()) &&
           std::ranges::all_of(units, IsNameUnit);
}

// Neither length nor first unit is mended: "1 up" becomes "1up", which IsValidAnalyticsName still
// refuses.
std::string StripAnalyticsName(std::string_view name) {
    std::u16string units = engine::ToUtf16(name);
    std::erase_if(units, [](char16_t unit) { return !IsNameUnit(unit); });
    return engine::FromUtf16(units);
}

}  // namespace services
