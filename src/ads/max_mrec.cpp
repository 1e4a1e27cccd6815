/*
 * Loads one medium-rectangle view and shows, hides and moves it on request. Creation measures the
 * screen and works out the position, then a routine waits for ALM before loading starts. The SDK
 * listeners and the loading routine share two flags: `mrecLoading` marks a request in flight, and
 * `mrecLoaded` ends the requests and lets the view be shown or hidden.
 */
#include "ads/max_mrec.h"

#include "ads/mediation/alm.h"
#include "ads/mediation/sdk.h"
#include "ads/page_text.h"
#include "engine/application.h"
#include "engine/node.h"
#include "engine/text.h"
#include "support/devpanel/cp.h"

namespace {

using platform::AdFormat;
using platform::AdMediation;

constexpr float PageStep = 0.25f;

}  // namespace

void MaxMRec::OnCreate() {
    Instance = this;
    if (fakeAd) {
        fakeAd->SetActive(false);
        // The field is emptied as the node is destroyed, so no dangling pointer stays behind.
        std::exchange(fakeAd, nullptr)->Destroy();
    }
    platform::AdEvents& events = MediationSdk().Events(AdFormat::MRec);
    subscriptions.Add(events.loaded, [this](const auto&...) {
        mrecLoading = false;
        mrecLoaded = true;
    });
    // A failed refresh leaves the view as it is, and it must still be possible to hide that.
    subscriptions.Add(events.loadFailed, [this](const auto&...) { mrecLoading = false; });

    // PositionFor reads these three values, so they must be stored before it is called.
    safeArea = engine::screen::SafeArea();
    adaptiveBannerHeight = MediationSdk().AdaptiveBannerHeight(AdMediation::FullWidth);
    screenDensity = MediationSdk().ScreenDensity();
    mrecPosition = PositionFor(offsetFactor);
}

engine::Routine MaxMRec::WaitForMediation() {
    while (!ALM::Instance || !ALM::Instance->IsInitialised()) co_await engine::NextFrame();
    Init();
}

engine::Routine MaxMRec::Load() {
    while (!mrecLoaded) {
        // The exchange sets the flag and gives its old value, so later frames only wait while a
        // request is in flight. A failure clears the flag, and the next frame asks again.
        if (!std::exchange(mrecLoading, true))
            MediationSdk().CreateView(AdFormat::MRec, mrecId, mrecPosition);
        co_await engine::NextFrame();
    }
}

// Divides pixels by the density and answers the rectangle's top left corner. With xMax 1080, yMax
// 1920, density 3, a banner height of 50 and factor 2, x is 180 - 150 = 30 and y is 640 - 100 -
// 250 = 290.
engine::Vec2 MaxMRec::PositionFor(float factor) const {
    return {safeArea.xMax() / screenDensity * 0.5f - adSize.x * 0.5f,
            safeArea.yMax() / screenDensity - adaptiveBannerHeight * factor - adSize.y};
}

void MaxMRec::ShowMRec() {
    if (!mrecLoaded) return;
    mrecShowing = true;
    MediationSdk().ShowView(mrecId);
}

void MaxMRec::HideMRec() {
    if (!mrecLoaded) return;
    mrecShowing = false;
    MediationSdk().HideView(mrecId);
}

void MaxMRec::SetOffsetFactor(float factor) {
    offsetFactor = factor;
    // Stored as well as sent, since a view created later takes its place from this field.
    mrecPosition = PositionFor(factor);
    MediationSdk().MoveView(mrecId, mrecPosition);
}

void MaxMRec::Draw(const engine::Rect&) {
    using engine::BoolText;
    using engine::gui::Label;
    Label(fmt::format("mrecLoading: {0}", BoolText(mrecLoading)));
    Label(fmt::format("mrecLoaded: {0}", BoolText(mrecLoaded)));
    Label(fmt::format("mrecShowing: {0}", BoolText(mrecShowing)));
    Label(fmt::format("adaptiveBannerHeight: {0}", adaptiveBannerHeight));
    Label(fmt::format("safeArea: {0}", PageText(safeArea)));
    Label(fmt::format("screenDensity: {0}", screenDensity));
    Label(fmt::format("mrecPosition: {0}", PageText(mrecPosition)));
    Label(fmt::format("offsetFactor: {0}", offsetFactor));

    const engine::gui::Size row = CP::LO(1, 0.05f);
    const bool onScreen = mrecLoaded && mrecShowing;
    if (CP::ButtonIf(mrecLoaded && !mrecShowing, "Show mrec", row)) ShowMRec();
    if (CP::ButtonIf(onScreen, "Hide mrec", row)) HideMRec();
    // A larger factor means a smaller y: from 2 to 2.25, a banner height of 50 lifts the view by
    // 12.5.
    if (CP::ButtonIf(onScreen, "Move mrec up", row)) SetOffsetFactor(offsetFactor + PageStep);
    if (CP::ButtonIf(onScreen, "Move mrec down", row)) SetOffsetFactor(offsetFactor - PageStep);
}
