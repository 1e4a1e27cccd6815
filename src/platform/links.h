// The ways out of the game: the in-app browser and other installed apps.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace platform {

class WebView : public Service {
public:
    // Shows an http or https address in a safe-browsing view. `onFinished` may be empty.
    virtual void ShowSafeBrowsing(const std::string& url, std::function<void()> onFinished = {}) = 0;
};

// What the system needs to start an app.
struct LaunchIntent {
    std::string packageId;
};

class Packages : public Service {
public:
    // Empty when the app is not installed.
    virtual std::optional<LaunchIntent> GetLaunchIntent(const std::string& packageId) = 0;
    virtual void Start(const LaunchIntent& intent) = 0;
};

}  // namespace platform
