// The installed ad mediation service, as the advertising code reaches it.
#pragma once

#include "platform/ad_mediation.h"

inline platform::AdMediation& MediationSdk() {
    return platform::Get<platform::AdMediation>();
}
