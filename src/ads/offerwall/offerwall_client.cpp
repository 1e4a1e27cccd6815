/*
 * Turns the SDK's events into the END steps of an OfferwallActivity and starts operations on its
 * behalf. An operation first checks that it may run, then marks its BEGIN step and stores the
 * caller's action, and only then calls the SDK. The answer arrives through the subscriptions made
 * in the constructor, where it is matched with what is pending before the action is released.
 */
#include "ads/offerwall/offerwall_client.h"

#include "platform/crash_reports.h"
#include "services/module.h"

namespace {

platform::Offerwall& Sdk() {
    return platform::Get<platform::Offerwall>();
}

}  // namespace

OfferwallClient::OfferwallClient(OfferwallActivity& activity) : activity_(activity) {
    // The label is copied into the handler, which runs long after the constructor has returned. A
    // null placement leaves the label alone, and all three events write to the same key.
    const auto noteInCrashReports = [this](engine::Event<Placement>& event, std::string what) {
        subscriptions_.Add(
            event, [what](Placement placement) { SetCrashKey(what + (placement ? placement->Name() : "")); });
    };
    noteInCrashReports(Sdk().contentShow, "OnContentShow ");
    noteInCrashReports(Sdk().contentDismiss, "OnContentDismiss ");
    noteInCrashReports(Sdk().click, "OnClick ");
    ListenToPlacements();
    ListenToCurrency();
}

void OfferwallClient::SetCrashKey(Text value) {
    services::Attempt([&] { platform::Get<platform::CrashReports>().SetCustomKey("TJ", value); });
}

void OfferwallClient::ListenToPlacements() {
    // Readiness closes the request with whatever the placement itself reports, so the outcome can
    // still be false.
    subscriptions_.Add(Sdk().contentReady, [this](Placement placement) {
        if (IsBeingRequested(placement)) EndRequest(placement->IsContentReady());
    });
    // Success only means that the service answered. With content available the request stays open
    // until contentReady; without it nothing more is awaited, so it ends as a failure.
    subscriptions_.Add(Sdk().requestSuccess, [this](Placement placement) {
        if (IsBeingRequested(placement) && !placement->IsContentAvailable()) EndRequest(false);
    });
    subscriptions_.Add(Sdk().requestFailure, [this](Placement placement, Text) {
        if (IsBeingRequested(placement)) EndRequest(false);
    });
    subscriptions_.Add(Sdk().contentDismiss, [this](Placement placement) {
        if (placement) EndShowings(placement->Name());
    });
}

void OfferwallClient::ListenToCurrency() {
    subscriptions_.Add(Sdk().balanceResponse,
                       [this](Text currency, int balance) { EndBalanceRequest(true, currency, balance); });
    // A failed balance is reported with an empty currency and 0, so listeners must look at the
    // success flag before the amount.
    subscriptions_.Add(Sdk().balanceFailure, [this](Text) { EndBalanceRequest(false, "", 0); });
    subscriptions_.Add(Sdk().spendResponse, [this](Text, int) { EndSpending(true); });
    subscriptions_.Add(Sdk().spendFailure, [this](Text) { EndSpending(false); });
}

void OfferwallClient::ListenForEarnings() {
    // The flag is swapped before subscribing, so a repeated call does not add a second handler
    // that would report the same earnings twice.
    if (std::exchange(listensForEarnings_, true)) return;
    subscriptions_.Add(Sdk().currencyEarned, [this](Text, int amount) { activity_.CURRENCY_EARNED(amount); });
}

void OfferwallClient::SetUserConsent(std::optional<bool> consent, std::optional<bool> subjectToGdpr) {
    // The choice is recorded even when it is absent, which releases a connection that waits for
    // it.
    activity_.SET_USER_CONSENT(consent);
    if (!consent) return;
    if (subjectToGdpr) Sdk().SetSubjectToGdpr(*subjectToGdpr);
    Sdk().SetUserConsent(*consent);
}

void OfferwallClient::Connect(Text appId) {
    // Subscribed before connecting, so that a success raised during the call is not missed.
    subscriptions_.Add(Sdk().connectSuccess, [this] { activity_.INIT_END(true); });
    Sdk().Connect(appId);
}

bool OfferwallClient::IsReady() const {
    // Nothing here lowers the flag after a success, so the SDK is also asked whether it is
    // connected now.
    return activity_.isInitialised && Sdk().IsConnected();
}

bool OfferwallClient::IsPlacementAvailable(Text name) const {
    // A placement is known only after it has been requested through this client, so a name never
    // requested is unavailable.
    const auto found = placements_.find(name);
    return IsReady() && found != placements_.end() && found->second->IsContentReady();
}

bool OfferwallClient::RequestPlacement(Text name, OfferwallActivity::RequestAction action) {
    // Content that is already available is not requested again, so false does not have to mean
    // trouble.
    if (!IsReady() || activity_.isRequestingPlacement || IsPlacementAvailable(name)) return false;
    // Placement objects are kept and reused under their name. A failed creation returns before any
    // flag is set.
    if (!placements_.contains(name)) {
        auto placement = Sdk().CreatePlacement(name);
        if (!placement) return false;
        placements_.emplace(name, std::move(placement));
    }
    // The name and the action must be in place before the SDK is called, or an answer during the
    // call would not be matched.
    activity_.REQUEST_PLACEMENT_BEGIN(name);
    requestAction_ = std::move(action);
    placements_.at(name)->RequestContent();
    return true;
}

bool OfferwallClient::IsBeingRequested(Placement placement) const {
    // Filters out answers that come after the request has ended or that concern another placement.
    return activity_.isRequestingPlacement && placement &&
           placement->Name() == activity_.placementBeingRequested;
}

void OfferwallClient::EndRequest(bool success) {
    // The action is taken out of the member first, so it can itself request a placement without
    // its new action being lost.
    activity_.REQUEST_PLACEMENT_END(success, std::exchange(requestAction_, {}));
}

bool OfferwallClient::ShowPlacement(Text name, OfferwallActivity::ShowAction action) {
    if (!IsPlacementAvailable(name)) return false;
    activity_.SHOW_PLACEMENT_BEGIN(name);
    // Stored before the content is shown, so the dismissal finds its action.
    showings_.push_back({name, std::move(action)});
    placements_.at(name)->ShowContent();
    return true;
}

void OfferwallClient::EndShowings(Text name) {
    // The list is emptied before any action runs. A showing started by an action joins the new
    // list and is not ended by this dismissal, while showings of other names are put back.
    for (Showing& showing : std::exchange(showings_, {})) {
        if (showing.name == name) {
            activity_.SHOW_PLACEMENT_END(showing.name, showing.action);
        } else {
            showings_.push_back(std::move(showing));
        }
    }
}

bool OfferwallClient::RequestCurrencyBalance(OfferwallActivity::BalanceAction action) {
    if (!IsReady() || activity_.isRequestingCurrencyBalance) return false;
    activity_.REQUEST_CURRENCY_BALANCE_BEGIN();
    balanceAction_ = std::move(action);
    Sdk().GetCurrencyBalance();
    return true;
}

void OfferwallClient::EndBalanceRequest(bool success, Text currency, int amount) {
    // Drops an answer that nobody is waiting for, such as a second one to the same request.
    if (!activity_.isRequestingCurrencyBalance) return;
    activity_.REQUEST_CURRENCY_BALANCE_END(success, currency, amount, std::exchange(balanceAction_, {}));
}

bool OfferwallClient::SpendCurrency(int amount) {
    if (!IsReady() || activity_.isSpendingCurrency) return false;
    activity_.SPEND_CURRENCY_BEGIN();
    Sdk().SpendCurrency(amount);
    return true;
}

void OfferwallClient::EndSpending(bool success) {
    if (activity_.isSpendingCurrency) activity_.SPEND_CURRENCY_END(success);
}

bool OfferwallClient::ActionComplete(Text actionId) {
    if (!IsReady()) return false;
    Sdk().ActionComplete(actionId);
    return true;
}

void OfferwallClient::AddUserTag(Text tag) {
    // Tags are not queued: before the connection this call has no effect.
    if (IsReady()) Sdk().AddUserTag(tag);
}

void OfferwallClient::RemoveUserTag(Text tag) {
    if (IsReady()) Sdk().RemoveUserTag(tag);
}

void OfferwallClient::ClearUserTags() {
    if (IsReady()) Sdk().ClearUserTags();
}
