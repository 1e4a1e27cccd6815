// Joins strings in one shared buffer. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace StringHelper {

inline std::string sb;

inline void Clear() {
    sb.clear();
}

inline std::string Concat(std::string_view a, std::string_view b, std::string_view c,
                          std::string_view d = {}) {
    Clear();
    return sb.append(a).append(b).append(c).append(d);
}

}  // namespace StringHelper
