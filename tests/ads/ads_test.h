// The advertising objects of the main scene over the local services.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "ads/advertising.h"
#include "ads/mediation/alm.h"
#include "engine/clock.h"
#include "engine/node.h"
#include "engine/settings.h"
#include "engine/subscriptions.h"
#include "harness/standard_ui_test.h"
#include "platform/local/install.h"
#include "platform/local/local_ad_mediation.h"
#include "progress/saving.h"

// The local mediation, which also notes what it is asked.
struct WatchedMediation : platform::LocalAdMediation {
    using LocalAdMediation::CreateView;

    void Load(platform::AdFormat format, const std::string& id) override {
        loadTimes[id].push_back(engine::GameTime());
        LocalAdMediation::Load(format, id);
    }
    void CreateView(platform::AdFormat format, const std::string& id,
                    platform::AdViewPosition position) override {
        shown[id] = false;
        LocalAdMediation::CreateView(format, id, position);
    }
    void ShowView(const std::string& id) override {
        shown[id] = true;
        LocalAdMediation::ShowView(id);
    }
    void HideView(const std::string& id) override {
        shown[id] = false;
        LocalAdMediation::HideView(id);
    }
    platform::AdSdkConfiguration Configuration() const override { return {.geography = geography}; }

    // The whole seconds between one load of a unit and the next.
    std::vector<int> Gaps(const std::string& id) {
        std::vector<int> gaps;
        const std::vector<float>& times = loadTimes[id];
        for (std::size_t i = 1; i < times.size(); ++i)
            gaps.push_back(engine::RoundToInt(times[i] - times[i - 1]));
        return gaps;
    }

    std::map<std::string, std::vector<float>> loadTimes;
    std::map<std::string, bool> shown;
    platform::UserGeography geography = platform::UserGeography::Other;
};

class AdsTest : public StandardUiTest {
protected:
    // The player starts new in each test, whatever the one before it won or switched off.
    AdsTest() {
        PlayerProgress::InitialisePlayerProgress();
        InstallServices();
    }

    void InstallServices() {
        platform::InstallLocalServices();
        sdk = &platform::Install<platform::AdMediation, WatchedMediation>();
    }

    static void SetOutcome(const std::string& service, const std::string& request,
                           const std::string& outcome) {
        engine::settings::Override(
            fmt::format(R"({{"local": {{"{}": {{"{}": "{}"}}}}}})", service, request, outcome));
    }

    // Starts everything as the game does, with the units "video", "banner" and "interstitial".
    void StartAdvertising() {
        CreateAdvertising().SetActive(true);
        Step(3);
        ALM::Instance->SetRewardedId({"video"});
        ALM::Instance->SetBannerId({"banner"});
        ALM::Instance->SetInterstitialId({"interstitial"});
        ALM::Instance->SetBannerPosition(ALM::BannerPosition::TopCenter);
        Step(10);
    }

    WatchedMediation* sdk = nullptr;
    // The advertising events are static: what a test hears through them must end with it.
    engine::Subscriptions subscriptions;
};
