// ALM's own medium rectangle.
#include "ads/mediation/alm.h"
#include "ads/mediation/sdk.h"

using engine::NextFrame;

engine::Routine ALM::WaitForMRecId() {
    while (mrecId.empty()) co_await NextFrame();
    // Both subscriptions are made before the view is created, so its first load already has a
    // handler.
    platform::AdEvents& sdk = MediationSdk().Events(platform::AdFormat::MRec);
    subscriptions.Add(sdk.loaded, [this](Id, const AdInfo& ad) {
        // The view is created at the named position, so coordinates chosen before it loaded are
        // applied here.
        UpdateMRecPosition();
        mrecAdInfo = ad;
    });
    subscriptions.Add(sdk.revenuePaid, [this](Id, const AdInfo& ad) { MrecRevenuePaidEventAdInfo = ad; });
    StartRoutine(RevenuePaidEventLoopMRec());
    MediationSdk().CreateView(platform::AdFormat::MRec, mrecId, mrecAdViewPosition);
}

engine::Routine ALM::RevenuePaidEventLoopMRec() {
    for (;;) {
        co_await NextFrame();
        // Taking the value out leaves the optional empty, so one payment is not raised again on
        // the next frame.
        if (const auto ad = std::exchange(MrecRevenuePaidEventAdInfo, {}))
            OnMRecAdRevenuePaidEvent.Raise(*ad);
    }
}

void ALM::ShowMRec() {
    MediationSdk().ShowView(mrecId);
    showingMRec = true;
}

void ALM::HideMRec() {
    MediationSdk().HideView(mrecId);
    showingMRec = false;
}

void ALM::SetMRecPosition(AdViewPosition position) {
    mrecAdViewPosition = position;
    mrecXYPosition.reset();
    UpdateMRecPosition();
}

void ALM::SetMRecPosition(float x, float y) {
    // The point is stored relative to the safe area's origin: with VirtualScreen.y at 40, a y of
    // 100 is kept as 60.
    mrecXYPosition = {x - VirtualScreen.x, y - VirtualScreen.y};
    UpdateMRecPosition();
}

void ALM::UpdateMRecPosition() {
    // An early call still has its effect, since the position is already stored and the loaded
    // handler applies it.
    if (!initialised || mrecId.empty()) return;
    if (mrecXYPosition) {
        MediationSdk().MoveView(mrecId, *mrecXYPosition);
    } else {
        MediationSdk().MoveView(mrecId, mrecAdViewPosition);
    }
    StartRoutine(GetMRecLayout());
}

engine::Routine ALM::GetMRecLayout() {
    co_await NextFrame();
    mrecLayout = MediationSdk().ViewLayout(mrecId);
}
