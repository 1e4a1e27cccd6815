// The ad units of one format, in the order in which the game gave them, and what is known of each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/routine.h"
#include "platform/ad_mediation.h"

struct AdStatus {
    std::string ID;
    engine::DateTime LoadedTime;
    bool Showing = false;
    int LoadRetry = 0;  // Load failures in a row.
    std::optional<platform::AdInfo> adInfo;
    bool ReceivedReward = false;

    // Banners only.
    bool Created = false;
    float RetryDelay = 1;
    engine::RoutineHandle RetryCoroutine;

    bool Loaded() const { return adInfo.has_value(); }
    double Revenue() const { return adInfo ? adInfo->revenue : 0; }

    void StoreAd(const platform::AdInfo& ad);
    void ClearAd();
    void ShowingAd();
    void GotReward() { ReceivedReward = true; }
};

struct AdBank {
    std::vector<AdStatus> units;
    bool gotIds = false;
    std::string showing;  // The id of the unit on screen, or empty.
    double revenue = 0;   // US dollars earned in this run.

    // Replaces the units, skipping empty and repeated ids. The ids count as given only when the last one is
    // taken.
    void SetIds(const std::vector<std::string>& ids);

    AdStatus* Find(const std::string& id);
    const AdStatus* Find(const std::string& id) const;
    int Count() const { return static_cast<int>(units.size()); }

    void AddRevenue(const platform::AdInfo& ad);

    // Makes an SDK listener that hands `handler` the unit in place of its id, and ignores other ids.
    template <typename Handler>
    auto ForOwnUnits(Handler handler) {
        return [this, handler](const std::string& id, const auto&... details) {
            if (AdStatus* unit = Find(id)) handler(*unit, details...);
        };
    }
};
