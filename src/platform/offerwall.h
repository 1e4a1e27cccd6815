// The offerwall SDK: named placements that show offers, and a virtual-currency balance held by the service.
//
// Placement notifications reach every listener and name their placement. Each balance or spend request is
// answered by exactly one of its two notifications.
#pragma once

#include <memory>
#include <string>

#include "engine/event.h"
#include "platform/platform.h"

namespace platform {

class OfferwallPlacement {
public:
    virtual ~OfferwallPlacement() = default;

    virtual const std::string& Name() const = 0;
    virtual void RequestContent() = 0;
    virtual bool IsContentAvailable() const = 0;  // The service has something; it may still be on its way.
    virtual bool IsContentReady() const = 0;
    virtual void ShowContent() = 0;  // Uses the content up.
};

class Offerwall : public Service {
public:
    using Text = const std::string&;
    using Placement = const OfferwallPlacement*;  // May be null.

    engine::Event<> connectSuccess;
    engine::Event<int, Text> connectFailure;  // Code, message.
    engine::Event<> userIdSet;
    engine::Event<Text> userIdRefused;

    engine::Event<Placement> requestSuccess;
    engine::Event<Placement, Text> requestFailure;
    engine::Event<Placement> contentReady;
    engine::Event<Placement> contentShow;
    engine::Event<Placement> contentDismiss;
    engine::Event<Placement> click;
    engine::Event<Placement, Text, int> rewardRequest;  // Item, quantity.

    engine::Event<Text, int> currencyEarned;   // Currency name, amount.
    engine::Event<Text, int> balanceResponse;  // Currency name, balance; spend and award alike.
    engine::Event<Text> balanceFailure;
    engine::Event<Text, int> spendResponse;
    engine::Event<Text> spendFailure;
    engine::Event<Text, int> awardResponse;
    engine::Event<Text> awardFailure;

    virtual void SetDebugLogging(bool on) = 0;
    virtual void SetSubjectToGdpr(bool subject) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void Connect(const std::string& appId) = 0;
    virtual bool IsConnected() const = 0;

    // Null when the SDK cannot make one.
    virtual std::shared_ptr<OfferwallPlacement> CreatePlacement(const std::string& name) = 0;

    virtual void GetCurrencyBalance() = 0;
    virtual void SpendCurrency(int amount) = 0;

    virtual void ActionComplete(const std::string& actionId) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserSegment(int segment) = 0;
    virtual void AddUserTag(const std::string& tag) = 0;
    virtual void RemoveUserTag(const std::string& tag) = 0;
    virtual void ClearUserTags() = 0;
};

}  // namespace platform
