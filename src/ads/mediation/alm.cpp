/*
 * Takes the ad SDK from start-up to consent, and hands full-screen requests to one object per
 * format. Creation measures the screen, and Start calls Init if the settings ask for it. The SDK's
 * event leads to OnSdkInitialised, which passes the consent answers on and then sets
 * `initialised`. The start-up routine waits for that flag before it starts the routines that wait
 * for ad unit ids.
 */
#include "ads/mediation/alm.h"

#include "ads/mediation/alm_page.h"
#include "ads/mediation/revenue_forwarding.h"
#include "ads/mediation/sdk.h"
#include "ads/offerwall/tj.h"
#include "engine/application.h"
#include "services/attribution/af.h"

using engine::NextFrame;
using platform::AdFormat;

ALM::ALM(Settings sceneSettings)
    : settings(std::move(sceneSettings)),
      adStatus_Interstitials(*this, AdFormat::Interstitial,
                             {.show = OnShowInterstitialEvent,
                              .loaded = OnInterstitialAdLoadedEvent,
                              .loadFailed = OnInterstitialAdLoadFailedEvent,
                              .bankLoadFailed = OnInterstitialAdBankLoadFailedEvent,
                              .displayed = OnInterstitialAdDisplayedEvent,
                              .displayFailed = OnInterstitialAdDisplayFailedEvent,
                              .hidden = OnInterstitialAdHiddenEvent}),
      adStatus_Rewarded(*this, AdFormat::Rewarded,
                        {.show = OnShowRewardedEvent,
                         .loaded = OnRewardedAdLoadedEvent,
                         .loadFailed = OnRewardedAdLoadFailedEvent,
                         .bankLoadFailed = OnRewardedAdBankLoadFailedEvent,
                         .displayed = OnRewardedAdDisplayedEvent,
                         .displayFailed = OnRewardedAdDisplayFailedEvent,
                         .hidden = OnRewardedAdHiddenEvent,
                         .receivedReward = &OnRewardedAdReceivedRewardEvent}) {}

ALM::~ALM() = default;

void ALM::OnCreate() {
    Instance = this;
    // Must be set before `units` is called, which divides by it: at density 3, 1080 pixels become
    // 360 units.
    ScreenDensity = MediationSdk().ScreenDensity();
    const auto units = [](float pixels) {
        return static_cast<float>(engine::RoundToInt(pixels / ScreenDensity));
    };
    const engine::Vec2 screen(engine::screen::Width(), engine::screen::Height());
    const engine::Rect safe = engine::screen::SafeArea();
    VirtualSize = {units(screen.x), units(screen.y)};
    // The second value is the gap between the safe area's yMax and the screen height. With height
    // 2400, yMax 2300 and density 2 it is 50.
    VirtualScreen = {units(safe.x), units(screen.y - safe.yMax()), units(safe.width), units(safe.height)};
    AdaptiveBannerHeight = MediationSdk().AdaptiveBannerHeight(platform::AdMediation::FullWidth);
}

void ALM::Start() {
    if (settings.autoInit) Init();
}

void ALM::OnDestroy() {
    Instance = nullptr;
}

void ALM::Init() {
    if (initialising || initialised) return;
    initialising = true;
    // A routine that still runs from an earlier attempt has its listener in place and is waiting
    // for `initialised`, so only the SDK call is repeated. A second routine would add the listener
    // again and start the id routines twice.
    if (startRoutine.isRunning()) {
        MediationSdk().Initialise();
    } else {
        startRoutine = StartRoutine(Initialise());
    }
}

engine::Routine ALM::Initialise() {
    MediationSdk().SetVerboseLogging(false);
    // Added before the SDK is told to initialise, so that the event cannot be missed.
    subscriptions.Add(MediationSdk().initialised,
                      [this](const platform::AdSdkConfiguration&) { OnSdkInitialised(); });
    MediationSdk().SetSdkKey(settings.sdkKey);
    MediationSdk().Initialise();
    while (!initialised) co_await NextFrame();
    StartRoutine(WaitForBannerIds());
    StartRoutine(WaitForMRecId());
    StartRoutine(adStatus_Interstitials.WaitForIds());
    StartRoutine(adStatus_Rewarded.WaitForIds());
}

void ALM::OnSdkInitialised() {
    // Cleared even when the SDK reports no success, so that Init can be called again. The next
    // test also stops a repeated event from forwarding revenue twice.
    initialising = false;
    if (initialised || !MediationSdk().IsInitialised()) return;
    ForwardAdRevenue(subscriptions);
    const ConsentData consent = GetConsentData();
    if (AF::Instance) AF::Instance->SetupConsentData(consent.gdpr, consent.tracking);
    TJSetConsent(consent.gdpr, consent.tracking);
    // Set last, because other routines go ahead as soon as they see it. By then AF, if present,
    // has its consent data; TJ gets its own from a routine.
    initialised = true;
}

ALM::ConsentData ALM::GetConsentData() const {
    const platform::AdMediation& sdk = MediationSdk();
    const bool gdpr = GetConsentFlowUserGeography() == platform::UserGeography::Gdpr;
    // Under GDPR only the user's consent counts. Elsewhere tracking is allowed unless do-not-sell
    // is set, so a user there who has answered nothing and has do-not-sell off gives true.
    return {.gdpr = gdpr,
            .tracking = gdpr ? sdk.HasUserConsent() : !sdk.IsDoNotSell(),
            .doNotSell = sdk.IsDoNotSell(),
            .countryCode = sdk.Configuration().countryCode};
}

void ALM::TJSetConsent(bool gdpr, bool tracking) {
    StartRoutine(WaitTillInstance(gdpr, tracking));
}

engine::Routine ALM::WaitTillInstance(bool gdpr, bool tracking) {
    // Waits at least one frame, even if TJ already exists.
    do {
        co_await NextFrame();
    } while (!TJ::Instance);
    // SetUserConsent takes tracking first, the reverse of this routine's own order.
    TJ::Instance->SetUserConsent(tracking, gdpr);
}

void ALM::SetUserId(const std::string& id) {
    if (!id.empty()) MediationSdk().SetUserId(id);
    // An empty id is not sent, but it still ends the wait.
    waitingForUserId = false;
}

void ALM::SetPrivacy(std::optional<bool> hasUserConsent, std::optional<bool>, std::optional<bool> doNotSell) {
    // An empty option leaves the SDK's setting as it is, and the wait ends even if both are empty.
    if (hasUserConsent) MediationSdk().SetHasUserConsent(*hasUserConsent);
    if (doNotSell) MediationSdk().SetDoNotSell(*doNotSell);
    waitingForPrivacy = false;
}

void ALM::ShowCmpForExistingUser(std::function<void(const std::optional<AdError>&)> onDone) {
    MediationSdk().ShowCmpForExistingUser([onDone = std::move(onDone)](const std::optional<AdError>& error) {
        if (onDone) onDone(error);
    });
}

bool ALM::HasSupportedCmp() const {
    return MediationSdk().HasSupportedCmp();
}

platform::UserGeography ALM::GetConsentFlowUserGeography() const {
    return MediationSdk().Configuration().geography;
}

void ALM::ShowMediationDebugger() {
    MediationSdk().ShowMediationDebugger();
}

bool ALM::ShowInterstitial(std::function<void()> onClosed, Id id) {
    // The shared Show passes a bool to its handler; it is dropped here, as an interstitial's
    // caller expects none.
    return adStatus_Interstitials.Show(id, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
}

bool ALM::ShowRewarded(std::function<void(bool)> onClosed, Id id) {
    return adStatus_Rewarded.Show(id, std::move(onClosed));
}
