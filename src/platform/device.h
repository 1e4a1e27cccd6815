// What the phone's system knows about this installation, beyond the engine's own device facts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform {

enum class InstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor };

constexpr std::string_view NameOf(InstallMode mode) {
    constexpr std::string_view names[] = {"Unknown", "Store",      "DeveloperBuild",
                                          "Adhoc",   "Enterprise", "Editor"};
    return names[static_cast<int>(mode)];
}

class Device : public Service {
public:
    using AdvertisingIdCallback =
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    virtual std::string PackageId() const = 0;
    virtual InstallMode GetInstallMode() const = 0;
    // The package id of the store that installed the game.
    virtual std::string InstallerName() const = 0;
    virtual bool IsDebugBuild() const = 0;
    // Two letters, as in "GB". May throw.
    virtual std::string Region() const = 0;
    virtual void RequestAdvertisingId(AdvertisingIdCallback callback) = 0;
};

}  // namespace platform
