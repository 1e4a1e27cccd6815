/*
 * Chooses the offerwall component for the node and contains the connection and logging steps of
 * CommonTJ2. The manager puts in either a dummy or the Android system. The connection routine
 * waits for the consent value before it connects, and the log handlers turn SDK events with
 * differing arguments into lines of one form.
 */
#include "ads/offerwall/tj_system.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"

namespace {

using platform::Offerwall;

constexpr float ConsentPollSeconds = 1;

// The Describe overloads cover the argument types of the logged events; an event with another type
// needs its own overload. A null placement becomes empty text.
std::string Describe(Offerwall::Placement placement) {
    return placement ? placement->Name() : "";
}

std::string Describe(const std::string& text) {
    return text;
}

std::string Describe(int number) {
    return std::to_string(number);
}

}  // namespace

std::string TJManager::Config::ToString() const {
    return fmt::format("[TJManager.Config {0} \"{1}\" {2}]", engine::BoolText(disabled), appId,
                       engine::BoolText(showDefaultAlert));
}

void TJManager::Start() {
    // The placeholder is removed first, so it does not stay beside the system added below.
    if (auto* placeholder = node().Get<EditorTJ>()) placeholder->Destroy();
    if (android.disabled) {
        system = &node().Add<DummyTJ>();
    } else {
        system = &node().Add<AndroidTJ>();
        // Assigned after the component has been added, so its constructor cannot read these
        // settings.
        system->config = android;
    }
}

void TJManager::OnDestroy() {
    instance = nullptr;
    system = nullptr;
}

TJSystem::TJSystem()
    : OfferwallActivity({.placementBecameAvailable = onPlacementBecameAvailable,
                         .placementClosed = onPlacementClosed,
                         .currencyBalanceReceived = onCurrencyBalanceReceived,
                         .currencyEarned = onCurrencyEarned,
                         .currencySpent = onCurrencySpent}) {}

bool TJSystem::isDummy() const {
    return dynamic_cast<const DummyTJ*>(this) != nullptr;
}

void CommonTJ2::OnCreate() {
    // Uses the same crash key as the client's placement notes.
    subscriptions.Add(platform::Get<Offerwall>().connectSuccess,
                      [] { OfferwallClient::SetCrashKey("OnConnectSuccess"); });
}

// The id is taken by value, because the routine is suspended while it waits and a reference might
// not last. Consent is polled, so the connection can follow it by about a second.
engine::Routine CommonTJ2::ConnectAfterConsent(std::string appId) {
    client.ListenForEarnings();
    while (!userConsent) co_await engine::WaitRealSeconds(ConsentPollSeconds);
    client.Connect(appId);
    platform::Get<Offerwall>().SetDebugLogging(false);
}

// The service fails a request when the network or the service itself fails, which is no fault of the game:
// a failure is a warning.
void CommonTJ2::RegisterLogHandlers() {
    using engine::LogType;
    // The outer lambda accepts any event type and the inner one any arguments. Each argument is
    // added after a space: a balance of 25 in "gems" gives "[TJ] Balance gems 25", and an event
    // without arguments gives only its name.
    const auto log = [this](auto& event, std::string name, LogType type = LogType::Log) {
        subscriptions.Add(event, [name, type](const auto&... details) {
            engine::WriteLog(type, (("[TJ] " + name) + ... + (" " + Describe(details))));
        });
    };
    Offerwall& sdk = platform::Get<Offerwall>();
    log(sdk.userIdSet, "User id set");
    log(sdk.userIdRefused, "User id refused", LogType::Warning);
    log(sdk.connectSuccess, "Connected");
    log(sdk.currencyEarned, "Currency earned");
    log(sdk.balanceResponse, "Balance");
    log(sdk.balanceFailure, "Balance failed", LogType::Warning);
    log(sdk.spendResponse, "Spent");
    log(sdk.spendFailure, "Spend failed", LogType::Warning);
    log(sdk.awardResponse, "Awarded");
    log(sdk.awardFailure, "Award failed", LogType::Warning);
    log(sdk.requestSuccess, "Request succeeded");
    log(sdk.requestFailure, "Request failed", LogType::Warning);
    log(sdk.contentShow, "Content shown");
    log(sdk.contentReady, "Content ready");
    log(sdk.contentDismiss, "Content dismissed");
    log(sdk.click, "Click");
    log(sdk.rewardRequest, "Reward requested");
}
