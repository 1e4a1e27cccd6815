// Which platform's data files and bundle folder the game uses.
#pragma once

namespace PlatformIdentity {

enum class Id {
    UNKNOWN,
    PLATFORM_IPHONE,
    PLATFORM_ANDROID,
    PLATFORM_WP8,
    PLATFORM_STANDALONE_OSX,
    PLATFORM_STANDALONE_WIN,
    PLATFORM_METRO,
};

// The desktop build shares the phone's data.
inline constexpr Id id = Id::PLATFORM_ANDROID;

}  // namespace PlatformIdentity
