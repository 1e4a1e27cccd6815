// The offerwall module. It connects once it has been told the player's consent, and then requests and shows
// placements and reads and spends the currency that the service holds for the player.
//
// The operations that answer a bool say whether they started; they refuse until the module is connected.
// Every completion action may be empty.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/offerwall/offerwall_client.h"
#include "engine/component.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class TJPage;

class TJ : public engine::Component, public IControlPanelDrawer, public IControlPanelEventHandler {
public:
    using Text = const std::string&;

    struct Settings {
        bool autoInit = true;
        std::string appId;
    };

    static inline TJ* Instance = nullptr;

    static inline engine::Event<> OnConnectSuccessEvent;
    static inline engine::Event<> OnConnectFailureEvent;
    static inline engine::Event<Text> OnPlacementBecameAvailableEvent;
    static inline engine::Event<Text> OnPlacementClosedEvent;
    static inline engine::Event<bool, Text, int>
        OnCurrencyBalanceReceivedEvent;  // Success, currency, amount.
    static inline engine::Event<int> OnCurrencyEarnedEvent;
    static inline engine::Event<bool> OnCurrencySpentEvent;

    explicit TJ(Settings sceneSettings);
    ~TJ() override;

    // Does nothing without an app id.
    void Init();
    // Any call lets the connection go ahead. Without a consent value the SDK is told nothing.
    void SetUserConsent(std::optional<bool> consent, std::optional<bool> subjectToGdpr) {
        client.SetUserConsent(consent, subjectToGdpr);
    }

    bool IsPlacementAvailable(Text name) const { return client.IsPlacementAvailable(name); }
    bool RequestPlacement(Text name, OfferwallActivity::RequestAction action = {}) {
        return client.RequestPlacement(name, std::move(action));
    }
    bool ShowPlacement(Text name, OfferwallActivity::ShowAction action = {}) {
        return client.ShowPlacement(name, std::move(action));
    }
    bool RequestCurrencyBalance(OfferwallActivity::BalanceAction action = {}) {
        return client.RequestCurrencyBalance(std::move(action));
    }
    bool SpendCurrency(int amount) { return client.SpendCurrency(amount); }
    bool ActionComplete(Text actionId) { return client.ActionComplete(actionId); }
    void AddUserTag(Text tag) { client.AddUserTag(tag); }
    void RemoveUserTag(Text tag) { client.RemoveUserTag(tag); }
    void ClearUserTags() { client.ClearUserTags(); }
    // These two reach the SDK even before it is connected.
    void SetUserId(Text id);
    void SetUserSegment(int segment);

    Text AppId() const { return settings.appId; }
    bool IsInitialised() const { return activity.isInitialised; }
    bool IsRequestingPlacement() const { return activity.isRequestingPlacement; }
    bool IsShowingPlacement() const { return activity.isShowingPlacement; }
    bool IsRequestingCurrencyBalance() const { return activity.isRequestingCurrencyBalance; }
    bool IsSpendingCurrency() const { return activity.isSpendingCurrency; }
    Text PlacementBeingRequested() const { return activity.placementBeingRequested; }
    Text PlacementBeingShown() const { return activity.placementBeingShown; }

    void Init(Page) override;
    void Draw(const engine::Rect& rect) override;
    void OnEvent(ControlPanelEvent) override {}

protected:
    void OnCreate() override;
    void OnDestroy() override { Instance = nullptr; }

private:
    static void OnDevLoggerLogged(engine::LogType type, std::string_view text);
    static inline const DevLogger DL{"TJ", {}, OnDevLoggerLogged};

    engine::Routine ConnectAfterConsent();

    Settings settings;
    OfferwallActivity activity;
    OfferwallClient client{activity};
    engine::Subscriptions subscriptions;
    std::unique_ptr<TJPage> page;
};
