// Install attribution: conversion data, deep links, rich events, advert revenue and the player's consent.
// Events before StartIt are dropped, and so is revenue before the first conversion answer.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "platform/attribution.h"
#include "services/attribution/conversion_data.h"
#include "services/module.h"
#include "support/dev_logger.h"

class AF : public services::Module<AF>, public platform::Attribution::Listener {
public:
    using ConversionData = AFConversionData;

    struct Credentials {
        std::string key;
    };

    // A conversion answer, good or bad, has arrived.
    static inline bool conversionDone = false;
    static inline engine::Event<const std::string&, const ConversionData&> OnConversionDataSuccessEvent;
    static inline engine::Event<const std::string&> OnConversionDataFailEvent;
    // "deferred" or "direct", and the link's data.
    static inline engine::Event<const std::string&, const std::map<std::string, std::string>&>
        OnDeepLinkEvent;

    explicit AF(Credentials credentials = {}) : google(std::move(credentials)) {}

    void Init(bool isDebug, bool isSandbox, bool autoStart);
    void StartIt();

    void TrackRichEvent(const std::string& name, const TextPairs& parameters = {});
    // An odd last element is ignored. Throws std::invalid_argument for an absent or repeated key.
    void TrackRichEventFromList(const std::string& name, const services::AlternatingList& parameters);

    void LogAdRevenueAPI(const std::string& adType, const std::string& monetizationNetwork,
                         double eventRevenue, const std::string& revenueCurrency, const std::string& adUnit,
                         const std::string& placement);
    void LogAdRevenue(std::string_view /*monetizationNetwork*/, double /*eventRevenue*/,
                      std::string_view /*revenueCurrency*/, const TextPairs& /*additionalParameters*/) {}
    void SetupConsentData(bool gdprRegion, bool tracking);

    std::string GetAppsFlyerId() const;
    const std::string& Key() const { return google.key; }

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& /*attributionData*/) override {}
    void onAppOpenAttributionFailure(const std::string& /*error*/) override {}
    void onDeepLink(const platform::AttributionDeepLink& link) override;
    void onDeepLinking(const std::string& response) override;

    Credentials google;
    bool IsInitialised = false;
    bool IsDebug = false;
    std::optional<std::string> ConversionDataString;

protected:
    void OnDestroy() override;

private:
    static inline const DevLogger DL{"AF"};
    bool listening = false;
};
