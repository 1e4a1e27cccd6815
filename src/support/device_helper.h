// The phone model, for layouts that avoid a notch. Only models of another platform are told apart, so here
// the model is always unknown and every flag false.
#pragma once

namespace DeviceHelper {

// In order of release. Only the first and last have names, since no other is ever compared with.
enum class DeviceId { Unknown = 0, iPhone5S = 1, iPhone19 = 45 };

constexpr DeviceId Detect() {
    return DeviceId::Unknown;
}

inline constexpr DeviceId Device = Detect();

inline constexpr bool IsXFamily = false, Is11Family = false, Is12Family = false, Is13Family = false,
                      Is14Family = false, Is15Family = false, Is16Family = false, Is17Family = false,
                      Is18Family = false, Is19Family = false;

constexpr bool HasNotch() {
    return false;
}

constexpr bool HasDynamicIsland() {
    return false;
}

}  // namespace DeviceHelper
