// What the consent module keeps between runs.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/privacy/privacy_flow.h"
#include "support/vorn_save.h"

struct PrivacyFlow::SaveData : VornSave::Record<SaveData> {
    static constexpr const char* Key = "Common.Modules.PrivacyFlow.1";

    // The privacy-policy page was accepted.
    bool accepted = false;
    TargetedAdsConsentState consentState = TargetedAdsConsentState::Unknown;
    // 1 in the first session.
    std::uint32_t sessionCount = 0;
    std::map<std::string, std::uint32_t> popupShowCounts;
};

void to_json(engine::OrderedJson& json, const PrivacyFlow::SaveData& data);
void from_json(const engine::Json& json, PrivacyFlow::SaveData& data);
