// The analytics service's rule for the names of events and parameters.
#pragma once

#include <string>
#include <string_view>

namespace services {

// 1 to 40 UTF-16 units: a letter, then only letters, digits and "_". Letters of any script count.
bool IsValidAnalyticsName(std::string_view name);

// Removes everything but letters, digits and "_". The result may still be too long or start wrongly.
std::string StripAnalyticsName(std::string_view name);

}  // namespace services
