// ALM's banner bank. Each unit has one SDK view, which loads by being created; after a failure the view is
// destroyed and made again on a delay that doubles from 1 s to 60 s.
#include <algorithm>

#include "ads/mediation/alm.h"
#include "ads/mediation/sdk.h"

namespace {

using engine::NextFrame;
using platform::AdFormat;

constexpr float LongestRetryDelay = 60;

// Revenue that waits for a first subscriber is dropped, oldest first, beyond this many entries.
constexpr std::size_t MostQueuedRevenues = 1000;

}  // namespace

engine::Routine ALM::WaitForBannerIds() {
    while (!adStatus_Banners.gotIds) co_await NextFrame();
    // Handlers go in before the views are made, because creating a view starts its load. A result
    // that found no handler would leave the unit neither loaded nor waiting for a retry.
    SubscribeToBanners();
    StartRoutine(RevenuePaidEventLoop());
    for (AdStatus& unit : adStatus_Banners.units) CreateBanner(unit);
    if (bannerPosition == BannerPosition::BottomCenter) SetBannerPosition(BannerPosition::BottomCenter);
}

void ALM::SubscribeToBanners() {
    platform::AdEvents& sdk = MediationSdk().Events(AdFormat::Banner);
    const auto listen = [this](auto& event, auto handler) {
        subscriptions.Add(event, adStatus_Banners.ForOwnUnits(handler));
    };

    listen(sdk.loaded, [this](AdStatus& unit, const AdInfo& ad) {
        // CreateBanner can pass only a named position, so coordinates set before the view existed,
        // or before a retry remade it, take effect here.
        UpdateBannerPosition(unit.ID);
        unit.StoreAd(ad);
        // A success ends the run of failures, so the next failure waits 1 s again.
        unit.RetryDelay = 1;
    });
    listen(sdk.loadFailed, [this](AdStatus& unit, const AdError&) {
        unit.ClearAd();
        // The previous retry is stopped before its handle is overwritten, which leaves one pending
        // retry per unit.
        unit.RetryCoroutine.Stop();
        unit.RetryCoroutine = StartRoutine(ReloadBanner(unit.ID));
    });
    listen(sdk.revenuePaid, [this](AdStatus&, const AdInfo& ad) {
        adStatus_Banners.AddRevenue(ad);
        if (revenuePaidEventAdInfo.size() == MostQueuedRevenues)
            revenuePaidEventAdInfo.erase(revenuePaidEventAdInfo.begin());
        revenuePaidEventAdInfo.push_back(ad);
    });
}

engine::Routine ALM::RevenuePaidEventLoop() {
    for (;;) {
        co_await NextFrame();
        // With no subscriber the queue is left as it is, so payments from before the first
        // subscription are still delivered.
        if (OnBannerAdRevenuePaidEvent.empty()) continue;
        // The queue is emptied before anything is raised. A payment that arrives while a handler
        // runs goes into the fresh vector and is raised on a later frame, without disturbing this
        // loop.
        for (const AdInfo& ad : std::exchange(revenuePaidEventAdInfo, {}))
            OnBannerAdRevenuePaidEvent.Raise(ad);
    }
}

// The unit is looked up afresh after each wait, since the ids may have been replaced.
engine::Routine ALM::ReloadBanner(std::string id) {
    co_await engine::WaitSeconds(adStatus_Banners.Find(id)->RetryDelay);
    if (AdStatus* unit = adStatus_Banners.Find(id)) DestroyBanner(*unit);
    co_await NextFrame();
    AdStatus* unit = adStatus_Banners.Find(id);
    if (!unit) co_return;
    CreateBanner(*unit);
    // The delay is doubled after it has been used, so successive failures wait 1, 2, 4, 8, 16, 32
    // and then 60 s, where the cap replaces 64.
    unit->RetryDelay = std::min(unit->RetryDelay * 2, LongestRetryDelay);
    // `showing` keeps its id while the view is replaced, so a banner that was on screen has to be
    // shown again on the new view.
    if (adStatus_Banners.showing == id) MediationSdk().ShowView(id);
}

void ALM::CreateBanner(AdStatus& unit) {
    if (unit.Created) return;
    const bool named = bannerPosition != BannerPosition::Undefined;
    // The cast depends on both enums sharing their numbers from TopLeft on. Undefined is -1 and
    // has no counterpart, hence the fallback to TopCenter.
    MediationSdk().CreateView(
        AdFormat::Banner, unit.ID,
        named ? static_cast<AdViewPosition>(bannerPosition) : AdViewPosition::TopCenter);
    if (!AdaptiveBanners) MediationSdk().SetViewParameter(unit.ID, "adaptive_banner", "false");
    unit.Created = true;
}

void ALM::DestroyBanner(AdStatus& unit) {
    // Clearing the flag in the same step makes a second call do nothing and lets CreateBanner
    // build the view again. `showing` is left alone, which ReloadBanner relies on.
    if (std::exchange(unit.Created, false)) MediationSdk().DestroyView(unit.ID);
}

void ALM::DestroyBanners() {
    for (AdStatus& unit : adStatus_Banners.units) DestroyBanner(unit);
}

const AdStatus* ALM::GetBestBanner() const {
    const AdStatus* best = nullptr;
    for (const AdStatus& unit : adStatus_Banners.units) {
        if (unit.Loaded() && unit.Revenue() >= (best ? best->Revenue() : 0)) best = &unit;
    }
    return best;
}

bool ALM::CanShowBannerId(Id id) const {
    return initialised && !IsShowingBanner() &&
           std::ranges::any_of(adStatus_Banners.units, [&id](const AdStatus& unit) {
               return (id.empty() || unit.ID == id) && unit.Loaded();
           });
}

void ALM::ShowBanner(Id id) {
    const AdStatus* unit = id.empty() ? GetBestBanner() : adStatus_Banners.Find(id);
    if (!unit || !unit->Loaded()) return;
    MediationSdk().ShowView(unit->ID);
    adStatus_Banners.showing = unit->ID;
}

void ALM::HideBanner() {
    if (IsBanner(adStatus_Banners.showing))
        MediationSdk().HideView(std::exchange(adStatus_Banners.showing, {}));
}

void ALM::SetBannerPosition(BannerPosition position) {
    bannerPosition = position;
    bannerXYPosition.reset();
    UpdateBannerPosition();
}

void ALM::SetBannerPosition(float x, float y) {
    bannerPosition = BannerPosition::Undefined;
    bannerXYPosition = {x, y};
    UpdateBannerPosition();
}

void ALM::SetBannerPosition_BC(float x, float y, float width) {
    // Unlike the other two setters, a call made too early is dropped whole: neither the point nor
    // the width is kept for later.
    if (!initialised || !adStatus_Banners.gotIds) return;
    bannerPosition = BannerPosition::BottomCenter;
    // The coordinates decide where existing views go, while the named position is what
    // CreateBanner passes for a new one.
    bannerXYPosition = {x, y};
    for (const AdStatus& unit : adStatus_Banners.units) MediationSdk().SetViewWidth(unit.ID, width);
    UpdateBannerPosition();
}

void ALM::UpdateBannerPosition(Id id) {
    // Before start-up the setters only store their values; the loaded handler comes back here once
    // there is a view to move.
    if (!initialised || !adStatus_Banners.gotIds) return;
    for (const AdStatus& unit : adStatus_Banners.units) {
        if (!unit.Created || (!id.empty() && unit.ID != id)) continue;
        if (bannerXYPosition) {
            MediationSdk().MoveView(unit.ID, *bannerXYPosition);
        } else if (bannerPosition != BannerPosition::Undefined) {
            MediationSdk().MoveView(unit.ID, static_cast<AdViewPosition>(bannerPosition));
        }
    }
    if (IsShowingBanner()) StartRoutine(GetBannerLayout());
}

engine::Routine ALM::GetBannerLayout() {
    co_await NextFrame();
    // The layout is read a frame after the move, and the banner may have been hidden in between,
    // so the check is repeated.
    if (IsShowingBanner()) bannerLayout = MediationSdk().ViewLayout(adStatus_Banners.showing);
}
