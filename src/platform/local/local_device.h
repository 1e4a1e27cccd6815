// A device of constants. Settings: local.device.country, which the local country lookup answers with too. A
// player's build counts as installed from a store, as a distribution's package is; only the build option
// BRIMVAST_DEVELOPER_BUILD makes a developer's build, whose crash records name the device.
#pragma once

#include "platform/device.h"

namespace platform {

class LocalDevice : public Device {
public:
    std::string PackageId() const override { return "com.lumbrel.zevk"; }
    InstallMode GetInstallMode() const override;
    std::string InstallerName() const override { return {}; }
    bool IsDebugBuild() const override;
    std::string Region() const override;
    // The id is all zeros, as when the player limits tracking.
    void RequestAdvertisingId(AdvertisingIdCallback callback) override;
};

}  // namespace platform
