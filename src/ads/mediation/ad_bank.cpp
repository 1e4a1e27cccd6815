/*
 * Tracks the load and show state of the ad units in a bank, looks units up by id and sums their
 * revenue.
 */
#include "ads/mediation/ad_bank.h"

#include <algorithm>

#include "engine/clock.h"

void AdStatus::StoreAd(const platform::AdInfo& ad) {
    adInfo = ad;
    LoadRetry = 0;
    Showing = false;
    LoadedTime = engine::Now();
}

// Leaves `LoadRetry` alone, so the count of failures outlasts the advert until StoreAd resets it.
void AdStatus::ClearAd() {
    Showing = false;
    adInfo.reset();
    LoadedTime = {};
}

void AdStatus::ShowingAd() {
    ReceivedReward = false;
    Showing = true;
}

void AdBank::SetIds(const std::vector<std::string>& ids) {
    // Pointers that Find gave out earlier are invalid from here on.
    units.clear();
    for (const std::string& id : ids) {
        if (id.empty() || Find(id)) continue;
        units.push_back({.ID = id});
        gotIds = &id == &ids.back();
    }
}

const AdStatus* AdBank::Find(const std::string& id) const {
    const auto found = std::ranges::find(units, id, &AdStatus::ID);
    return found == units.end() ? nullptr : &*found;
}

AdStatus* AdBank::Find(const std::string& id) {
    // The cast only takes back the const that as_const added.
    return const_cast<AdStatus*>(std::as_const(*this).Find(id));
}

void AdBank::AddRevenue(const platform::AdInfo& ad) {
    if (ad.revenue > 0) revenue += ad.revenue;
}
