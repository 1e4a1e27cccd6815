// An offerwall without a network. Only the placement "offerwall" has content: a page of offers that can each
// be taken once a day. The balance, which a real service would hold, is kept with the player's saved keys.
//
// Settings: local.offerwall.connect, .placement (making its object), .request, .balance and .spend.
#pragma once

#include <memory>

#include "platform/local/offerwall_page.h"
#include "platform/offerwall.h"

namespace platform {

class LocalOfferwall : public Offerwall {
public:
    void SetDebugLogging(bool) override {}
    void SetSubjectToGdpr(bool) override {}
    void SetUserConsent(bool) override {}
    void Connect(const std::string& appId) override;
    bool IsConnected() const override { return connected; }

    std::shared_ptr<OfferwallPlacement> CreatePlacement(const std::string& name) override;

    void GetCurrencyBalance() override;
    void SpendCurrency(int amount) override;

    void ActionComplete(const std::string& actionId) override;
    void SetUserId(const std::string& id) override;
    void SetUserSegment(int) override {}
    void AddUserTag(const std::string&) override {}
    void RemoveUserTag(const std::string&) override {}
    void ClearUserTags() override {}

private:
    class LocalPlacement;

    void OpenPage(const std::shared_ptr<OfferwallPlacement>& placement);

    bool connected = false;
    std::unique_ptr<OfferwallPage> page;
};

}  // namespace platform
