#include "platform/local/local_device.h"

#include "engine/settings.h"
#include "engine/text.h"
#include "platform/local/answers.h"

namespace platform {

// The build option, not the build type: a packager's build without NDEBUG is still a player's.
bool LocalDevice::IsDebugBuild() const {
    return BRIMVAST_DEVELOPER_BUILD;
}

InstallMode LocalDevice::GetInstallMode() const {
    return IsDebugBuild() ? InstallMode::DeveloperBuild : InstallMode::Store;
}

std::string LocalDevice::Region() const {
    return engine::ToUpper(engine::settings::String("local.device.country", "GB"));
}

void LocalDevice::RequestAdvertisingId(AdvertisingIdCallback callback) {
    Later([callback = std::move(callback)] { callback("00000000-0000-0000-0000-000000000000", false, ""); });
}

}  // namespace platform
