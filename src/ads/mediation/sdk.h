#pragma once

#include "platform/ad_mediation.h"

inline platform::AdMediation& MediationSdk() {
    return platform::Get<platform::AdMediation>();
}
