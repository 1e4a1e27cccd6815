/*
 * Runs the cycle of loading, showing and reloading for one format's full-screen units. Once the
 * ids are there, it subscribes to the SDK's events and loads each unit. Show records the chosen
 * unit in `showing`; the hidden or display-failed event clears it and requests the next ad, and
 * the routine that Show started then calls the close callback. Failed loads return through Reload
 * after a growing delay.
 */
#include "ads/mediation/full_screen_bank.h"

#include <algorithm>

#include "ads/mediation/sdk.h"

namespace {

using platform::AdError;
using platform::AdInfo;

constexpr int MostDoublings = 6;

}  // namespace

engine::Routine FullScreenBank::WaitForIds() {
    while (!gotIds) co_await engine::NextFrame();
    Subscribe();
    for (const AdStatus& unit : units) Load(unit.ID);
}

void FullScreenBank::Subscribe() {
    platform::AdEvents& sdk = MediationSdk().Events(format_);
    const auto listen = [this](auto& event, auto handler) {
        subscriptions_.Add(event, ForOwnUnits(handler));
    };

    listen(sdk.loaded, [this](AdStatus& unit, const AdInfo& ad) {
        unit.StoreAd(ad);
        events_.loaded.Raise(ad);
    });
    listen(sdk.loadFailed, [this](AdStatus& unit, const AdError& error) { OnLoadFailed(unit, error); });
    listen(sdk.displayed, [this](AdStatus&, const AdInfo& ad) { events_.displayed.Raise(ad); });
    listen(sdk.displayFailed, [this](AdStatus& unit, const AdError& error, const AdInfo& ad) {
        EndShowing(unit);
        events_.displayFailed.Raise(error, ad);
    });
    listen(sdk.hidden, [this](AdStatus& unit, const AdInfo& ad) {
        EndShowing(unit);
        events_.hidden.Raise(ad);
    });

    // A rewarded advert counts towards the total only when its reward is granted.
    if (format_ == platform::AdFormat::Rewarded) {
        listen(sdk.rewardReceived,
               [this](AdStatus& unit, const platform::AdReward& reward, const AdInfo& ad) {
                   unit.GotReward();
                   AddRevenue(ad);
                   events_.receivedReward->Raise(reward, ad);
               });
    } else {
        listen(sdk.revenuePaid, [this](AdStatus&, const AdInfo& ad) { AddRevenue(ad); });
    }
}

void FullScreenBank::Load(const std::string& id) {
    // An id that left the bank while Reload was waiting is ignored here.
    if (Find(id)) MediationSdk().Load(format_, id);
}

void FullScreenBank::OnLoadFailed(AdStatus& unit, const AdError& error) {
    // The copy outlives the unit, which a loadFailed handler could replace by setting new ids
    // before bankLoadFailed is raised.
    const std::string id = unit.ID;
    unit.ClearAd();
    ++unit.LoadRetry;
    // LoadRetry has already been raised, so a count of 1 waits 2 s, 2 waits 4 s, and 6 or more
    // waits 64 s.
    host_.StartRoutine(Reload(static_cast<float>(1 << std::min(MostDoublings, unit.LoadRetry)), id));
    events_.loadFailed.Raise(error);
    events_.bankLoadFailed.Raise(error, id);
}

engine::Routine FullScreenBank::Reload(float delay, std::string id) {
    co_await engine::WaitSeconds(delay);
    Load(id);
}

void FullScreenBank::EndShowing(AdStatus& unit) {
    // This happens before the hidden or displayFailed event is raised, so its handlers find
    // nothing showing.
    showing.clear();
    unit.ClearAd();
    Load(unit.ID);
}

const AdStatus* FullScreenBank::FindReady(const std::string& id) const {
    // An empty id takes the first ready unit in bank order, not the one with the highest revenue.
    const auto found = std::ranges::find_if(units, [&](const AdStatus& unit) {
        return (id.empty() || unit.ID == id) && unit.Loaded() && MediationSdk().IsReady(format_, unit.ID);
    });
    return found == units.end() ? nullptr : &*found;
}

bool FullScreenBank::CanShow(const std::string& id) const {
    if (!showing.empty()) return false;
    // For an interstitial asked for by id, the SDK's word is enough.
    if (format_ == platform::AdFormat::Interstitial && Find(id)) return MediationSdk().IsReady(format_, id);
    return FindReady(id);
}

bool FullScreenBank::Show(const std::string& id, std::function<void(bool)> onClosed) {
    const AdStatus* ready = FindReady(id);
    if (!ready) return false;
    // The mark must be set before WaitForClose starts, as that routine takes an empty `showing` to
    // mean the advert has closed.
    showing = ready->ID;
    Find(showing)->ShowingAd();
    MediationSdk().Show(format_, ready->ID);
    host_.StartRoutine(WaitForClose(ready->ID, std::move(onClosed)));
    events_.show.Raise();
    return true;
}

engine::Routine FullScreenBank::WaitForClose(std::string id, std::function<void(bool)> onClosed) {
    while (!showing.empty()) co_await engine::NextFrame();
    const AdStatus* unit = Find(id);
    // If the unit has left the bank in the meantime, the callback still runs, with false.
    if (onClosed) onClosed(unit && unit->ReceivedReward);
}

const AdStatus* FullScreenBank::Best() const {
    const AdStatus* best = nullptr;
    for (const AdStatus& unit : units) {
        // The comparison is strict, so a unit with revenue 0 is not chosen and the first among
        // equals wins: 0, 3, 3 gives the second unit.
        if (unit.Revenue() > (best ? best->Revenue() : 0)) best = &unit;
    }
    return best;
}
