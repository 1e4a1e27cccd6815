// The conversation with the offerwall SDK that TJ and CommonTJ2 share. An operation that answers false has
// changed nothing. One of each kind runs at a time, and none has a time-out.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ads/offerwall/offerwall_activity.h"
#include "engine/subscriptions.h"
#include "platform/offerwall.h"

class OfferwallClient {
public:
    using Text = const std::string&;

    // Listens to the SDK from now on, and notes in the crash reports what the placements do.
    explicit OfferwallClient(OfferwallActivity& activity);

    void SetUserConsent(std::optional<bool> consent, std::optional<bool> subjectToGdpr);
    void ListenForEarnings();
    // One attempt: nothing retries a failure.
    void Connect(Text appId);

    bool IsPlacementAvailable(Text name) const;
    bool RequestPlacement(Text name, OfferwallActivity::RequestAction action);
    bool ShowPlacement(Text name, OfferwallActivity::ShowAction action);
    bool RequestCurrencyBalance(OfferwallActivity::BalanceAction action);
    bool SpendCurrency(int amount);
    bool ActionComplete(Text actionId);
    void AddUserTag(Text tag);
    void RemoveUserTag(Text tag);
    void ClearUserTags();

    static void SetCrashKey(Text value);

private:
    using Placement = platform::Offerwall::Placement;

    struct Showing {
        std::string name;
        OfferwallActivity::ShowAction action;
    };

    bool IsReady() const;
    bool IsBeingRequested(Placement placement) const;
    void ListenToPlacements();
    void ListenToCurrency();
    void EndRequest(bool success);
    void EndShowings(Text name);
    void EndBalanceRequest(bool success, Text currency, int amount);
    void EndSpending(bool success);

    OfferwallActivity& activity_;
    std::map<std::string, std::shared_ptr<platform::OfferwallPlacement>> placements_;
    OfferwallActivity::RequestAction requestAction_;
    OfferwallActivity::BalanceAction balanceAction_;
    std::vector<Showing> showings_;
    bool listensForEarnings_ = false;
    engine::Subscriptions subscriptions_;
};
