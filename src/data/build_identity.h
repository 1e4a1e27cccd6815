// Which app store this build is made for.
#pragma once

namespace AndroidUtils {

inline constexpr bool isAmazonBuild = false;

}  // namespace AndroidUtils
