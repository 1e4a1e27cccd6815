// A bank of interstitial or rewarded adverts. It keeps every unit loaded: at once after a showing, and after
// a failure on a delay that doubles from 2 s to 64 s. Where an id is empty, the first ready unit is meant.
#pragma once

#include <functional>
#include <string>

#include "ads/mediation/ad_bank.h"
#include "engine/component.h"
#include "engine/subscriptions.h"

class FullScreenBank : public AdBank {
public:
    // Where the bank reports.
    struct Events {
        engine::Event<>& show;
        engine::Event<const platform::AdInfo&>& loaded;
        engine::Event<const platform::AdError&>& loadFailed;
        engine::Event<const platform::AdError&, const std::string&>& bankLoadFailed;
        engine::Event<const platform::AdInfo&>& displayed;
        engine::Event<const platform::AdError&, const platform::AdInfo&>& displayFailed;
        engine::Event<const platform::AdInfo&>& hidden;
        engine::Event<const platform::AdReward&, const platform::AdInfo&>* receivedReward = nullptr;
    };

    FullScreenBank(engine::Component& host, platform::AdFormat format, const Events& events)
        : host_(host), format_(format), events_(events) {}

    // Waits for the ids, then listens to the SDK and loads every unit.
    engine::Routine WaitForIds();

    bool CanShow(const std::string& id) const;
    // Once the advert has closed or failed to display, `onClosed` hears whether a reward was granted.
    bool Show(const std::string& id, std::function<void(bool)> onClosed);

    // The loaded unit with the highest revenue above 0, the first among equals; null when there is none.
    const AdStatus* Best() const;

private:
    void Subscribe();
    void Load(const std::string& id);
    void OnLoadFailed(AdStatus& unit, const platform::AdError& error);
    void EndShowing(AdStatus& unit);
    const AdStatus* FindReady(const std::string& id) const;
    engine::Routine Reload(float delay, std::string id);
    engine::Routine WaitForClose(std::string id, std::function<void(bool)> onClosed);

    engine::Component& host_;
    platform::AdFormat format_ = platform::AdFormat::Interstitial;
    Events events_;
    engine::Subscriptions subscriptions_;
};
