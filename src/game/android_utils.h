// The identity of this build.
#pragma once

#include <string>
#include <string_view>

#include "data/build_identity.h"

namespace AndroidUtils {

inline constexpr std::string_view bundleid = "com.lumbrel.zevk";

inline bool fromBoot = true;
inline bool fromLBorAchievements = false;
inline bool fbInitForLowSpecKindle = false;

inline bool getLowSpecKindle() {
    return false;
}
inline std::string getUTC() {
    return {};
}

}  // namespace AndroidUtils

namespace GooglePlayHelper {

inline bool fromPopupSignIn = false;
inline bool signInError = false;
inline std::string signInErrorStr;

inline void ShowGooglePlayPopup() {
    AndroidUtils::fromBoot = false;
}

}  // namespace GooglePlayHelper
