/*
 * Converts the consent record to and from JSON under the same four names in both directions; a
 * name changed on one side alone would lose that value from one run to the next.
 */
#include "services/privacy/consent_record.h"

#include "engine/json.h"

void to_json(engine::OrderedJson& json, const PrivacyFlow::SaveData& data) {
    json = {{"accepted", data.accepted},
            {"consentState", data.consentState},
            {"sessionCount", data.sessionCount},
            {"popupShowCounts", data.popupShowCounts}};
}

void from_json(const engine::Json& json, PrivacyFlow::SaveData& data) {
    engine::ReadMember(json, "accepted", data.accepted);
    engine::ReadMember(json, "consentState", data.consentState);
    engine::ReadMember(json, "sessionCount", data.sessionCount);
    engine::ReadMember(json, "popupShowCounts", data.popupShowCounts);
}
