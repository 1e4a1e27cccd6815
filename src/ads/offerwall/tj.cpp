/*
 * Builds the module around an activity whose results go to the static events, and starts the
 * connection. Creation leads to Init, which waits in a routine for the consent value and then
 * connects through the client.
 */
#include "ads/offerwall/tj.h"

#include "ads/offerwall/tj_page.h"

using platform::Offerwall;

TJ::TJ(Settings sceneSettings)
    : settings(std::move(sceneSettings)),
      activity({.placementBecameAvailable = OnPlacementBecameAvailableEvent,
                .placementClosed = OnPlacementClosedEvent,
                .currencyBalanceReceived = OnCurrencyBalanceReceivedEvent,
                .currencyEarned = OnCurrencyEarnedEvent,
                .currencySpent = OnCurrencySpentEvent}) {}

TJ::~TJ() = default;

void TJ::OnCreate() {
    Instance = this;
    Offerwall& sdk = platform::Get<Offerwall>();
    subscriptions.Add(sdk.connectSuccess, [] { OnConnectSuccessEvent.Raise(); });
    subscriptions.Add(sdk.connectFailure, [](int, Text) { OnConnectFailureEvent.Raise(); });
    // Without autoInit, the owner has to call Init before anything connects.
    if (settings.autoInit) Init();
}

void TJ::Init() {
    if (!AppId().empty()) StartRoutine(ConnectAfterConsent());
}

engine::Routine TJ::ConnectAfterConsent() {
    while (!activity.userConsent) co_await engine::NextFrame();
    // Earnings are subscribed to before connecting, so none reported during the connection are
    // missed.
    client.ListenForEarnings();
    platform::Get<Offerwall>().SetDebugLogging(false);
    client.Connect(AppId());
}

void TJ::SetUserId(Text id) {
    platform::Get<Offerwall>().SetUserId(id);
}

void TJ::SetUserSegment(int segment) {
    platform::Get<Offerwall>().SetUserSegment(segment);
}
