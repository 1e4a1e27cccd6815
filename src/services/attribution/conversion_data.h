// What the attribution service knows about this install. The field names are the keys of its JSON.
#pragma once

#include <string>

#include "engine/json_fwd.h"

struct AFConversionData {
    std::string af_ad, af_adset, af_ad_type, af_channel, af_c_id, af_cpi, af_message, af_siteid, af_status;
    std::string af_sub1, af_sub2, af_sub3, af_sub4, af_sub5, af_viewthrough_lookback;
    std::string adgroup, adgroup_id, adset, adset_id, agency, campaign, campaign_id;
    std::string click_time, clickid, costs_cents_USD, engmnt_source, http_referrer, install_time;
    std::string match_type, media_source, orig_cost, retargeting_conversion_type;
    bool iscache = false;
    bool is_first_launch = false;
};

void from_json(const engine::Json& json, AFConversionData& data);
