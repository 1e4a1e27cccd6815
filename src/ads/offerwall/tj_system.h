// The older offerwall layer: a family of systems, and TJManager, which chooses one at start. The game uses TJ
// instead and never initialises the chosen system, so that never connects.
#pragma once

#include <optional>
#include <string>

#include "ads/offerwall/offerwall_client.h"
#include "engine/component.h"

class TJSystem;

class TJManager : public engine::Component {
public:
    struct Config {
        bool disabled = false;
        bool debugLogging = true;
        std::string appId;
        bool showDefaultAlert = true;

        std::string ToString() const;
    };

    static inline TJManager* instance = nullptr;
    static inline TJSystem* system = nullptr;

    Config editor;
    Config iOS;
    Config android;  // The one in use.

protected:
    void OnCreate() override { instance = this; }
    void Start() override;
    void OnDestroy() override;
};

// The base does nothing and refuses everything.
class TJSystem : public engine::Component, public OfferwallActivity {
public:
    static inline engine::Event<Text> onPlacementBecameAvailable;
    static inline engine::Event<Text> onPlacementClosed;
    static inline engine::Event<bool, Text, int> onCurrencyBalanceReceived;
    static inline engine::Event<int> onCurrencyEarned;
    static inline engine::Event<bool> onCurrencySpent;

    TJManager::Config config;

    bool isDummy() const;

    void Init() { Init(config); }
    virtual void SetUserConsent(std::optional<bool> /*consent*/, std::optional<bool> /*subjectToGdpr*/) {}
    virtual bool RequestPlacement(Text /*name*/, RequestAction) { return false; }
    virtual bool IsPlacementAvailable(Text /*name*/) const { return false; }
    virtual bool ShowPlacement(Text /*name*/, ShowAction) { return false; }
    virtual bool RequestCurrencyBalance(BalanceAction) { return false; }
    virtual bool SpendCurrency(int /*amount*/) { return false; }
    virtual bool ActionComplete(Text /*actionId*/) { return false; }
    virtual void AddUserTag(Text /*tag*/) {}
    virtual void RemoveUserTag(Text /*tag*/) {}
    virtual void ClearUserTags() {}

protected:
    TJSystem();
    virtual void Init(const TJManager::Config&) {}
};

class DummyTJ : public TJSystem {};

// A placeholder that the manager removes. Nothing reads its values.
class EditorTJ : public TJSystem {
public:
    bool requestPlacementCanBegin = true;
    int requestPlacementFramesDelay = 60;
    bool requestPlacementSuccess = true;
    bool showPlacementCanBegin = true;
    bool requestCurrencyCanBegin = true;
    int requestCurrencyFramesDelay = 60;
    bool requestCurrencySuccess = true;
    bool spendCurrencyCanBegin = true;
    int spendCurrencyFramesDelay = 60;
    bool spendCurrencySuccess = true;
    int currencyBalance = 0;
    int currencyToEarn = 0;
};

// The working system, over the offerwall SDK.
class CommonTJ2 : public TJSystem {
public:
    using TJSystem::Init;

    void SetUserConsent(std::optional<bool> consent, std::optional<bool> subjectToGdpr) override {
        client.SetUserConsent(consent, subjectToGdpr);
    }
    bool RequestPlacement(Text name, RequestAction action) override {
        return client.RequestPlacement(name, std::move(action));
    }
    bool IsPlacementAvailable(Text name) const override { return client.IsPlacementAvailable(name); }
    bool ShowPlacement(Text name, ShowAction action) override {
        return client.ShowPlacement(name, std::move(action));
    }
    bool RequestCurrencyBalance(BalanceAction action) override {
        return client.RequestCurrencyBalance(std::move(action));
    }
    bool SpendCurrency(int amount) override { return client.SpendCurrency(amount); }
    bool ActionComplete(Text actionId) override { return client.ActionComplete(actionId); }
    void AddUserTag(Text tag) override { client.AddUserTag(tag); }
    void RemoveUserTag(Text tag) override { client.RemoveUserTag(tag); }
    void ClearUserTags() override { client.ClearUserTags(); }

    // Writes every notification of the SDK to the log from now on, failures as warnings.
    void RegisterLogHandlers();

protected:
    void OnCreate() override;
    void Init(const TJManager::Config& chosen) override { StartRoutine(ConnectAfterConsent(chosen.appId)); }

private:
    engine::Routine ConnectAfterConsent(std::string appId);

    OfferwallClient client{*this};
    engine::Subscriptions subscriptions;
};

class AndroidTJ : public CommonTJ2 {};
class iOSTJ : public CommonTJ2 {};
