/*
 * Fills an AFConversionData from the JSON of a conversion answer. A table pairs each text key with
 * the string member that receives it, so one loop reads them all, and the two flags are read by
 * name afterwards.
 */
#include "services/attribution/conversion_data.h"

#include "engine/json.h"

namespace {

struct TextField {
    const char* key;
    std::string AFConversionData::*member;
};

// The one name gives both the JSON key and the member, so renaming a member also changes the key
// that is looked up.
#define FIELD(name) \
    { #name, &AFConversionData::name }
constexpr TextField kTextFields[] = {
    FIELD(af_ad),
    FIELD(af_adset),
    FIELD(af_ad_type),
    FIELD(af_channel),
    FIELD(af_c_id),
    FIELD(af_cpi),
    FIELD(af_message),
    FIELD(af_siteid),
    FIELD(af_status),
    FIELD(af_sub1),
    FIELD(af_sub2),
    FIELD(af_sub3),
    FIELD(af_sub4),
    FIELD(af_sub5),
    FIELD(af_viewthrough_lookback),
    FIELD(adgroup),
    FIELD(adgroup_id),
    FIELD(adset),
    FIELD(adset_id),
    FIELD(agency),
    FIELD(campaign),
    FIELD(campaign_id),
    FIELD(click_time),
    FIELD(clickid),
    FIELD(costs_cents_USD),
    FIELD(engmnt_source),
    FIELD(http_referrer),
    FIELD(install_time),
    FIELD(match_type),
    FIELD(media_source),
    FIELD(orig_cost),
    FIELD(retargeting_conversion_type),
};
#undef FIELD

}  // namespace

void from_json(const engine::Json& json, AFConversionData& data) {
    for (const auto& [key, member] : kTextFields) {
        // Ids and costs come as numbers from some sources.
        if (const auto value = json.find(key); value != json.end() && value->is_number()) {
            // dump() writes the number as JSON text, so an id of 12345 is stored as the string
            // "12345".
            data.*member = value->dump();
        } else {
            engine::ReadMember(json, key, data.*member);
        }
    }
    engine::ReadMember(json, "iscache", data.iscache);
    engine::ReadMember(json, "is_first_launch", data.is_first_launch);
}
