// The identity of this build.
#pragma once

#include <string_view>

#include "data/build_identity.h"

namespace AndroidUtils {

inline constexpr std::string_view bundleid = "com.lumbrel.zevk";

}  // namespace AndroidUtils
