#include "platform/local/local_device.h"

#include "engine/settings.h"
#include "engine/text.h"
#include "platform/local/answers.h"

namespace platform {

bool LocalDevice::IsDebugBuild() const {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string LocalDevice::Region() const {
    return engine::ToUpper(engine::settings::String("local.device.country", "GB"));
}

void LocalDevice::RequestAdvertisingId(AdvertisingIdCallback callback) {
    Later([callback = std::move(callback)] { callback("00000000-0000-0000-0000-000000000000", false, ""); });
}

}  // namespace platform
