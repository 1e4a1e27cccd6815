// The install-attribution service: where an install came from, deep links, rich events and advert revenue.
// The listener is called on the main thread, in a later frame than the request.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Names with their values, in the order they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct AttributionDeepLink {
    enum class Status { Found, NotFound, Error };

    Status status = Status::Error;
    bool deferred = false;
    std::map<std::string, std::string> data;
};

class Attribution : public Service {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
        virtual void onConversionDataFail(const std::string& error) = 0;
        virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
        virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
        virtual void onDeepLink(const AttributionDeepLink& link) = 0;
        // A deep link as JSON text: {"status": "FOUND", "is_deferred": false, "deepLink": {...}}.
        virtual void onDeepLinking(const std::string& response) = 0;
    };

    enum class Collection { TcfData, AndroidId, Imei };

    struct Consent {
        bool subjectToGdpr = false;
        bool dataUsage = false;
        bool adsPersonalisation = false;
        bool adStorage = false;
    };

    struct AdRevenue {
        std::string monetizationNetwork;
        int mediationNetwork = 0;
        std::string currency;
        double revenue = 0;
    };

    virtual void Initialise(const std::string& developerKey) = 0;
    // Null stops the calls.
    virtual void SetListener(Listener* listener) = 0;
    virtual void SetCollection(Collection what, bool enabled) = 0;
    // The conversion data follows.
    virtual void Start() = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void SetMinTimeBetweenSessions(int seconds) = 0;
    virtual void SetConsent(const Consent& consent) = 0;

    virtual void SendEvent(const std::string& name, const TextPairs& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const TextPairs& additionalParameters) = 0;
    virtual void Log(const std::string& tag, const std::string& line) = 0;
    virtual std::string DeviceAttributionId() = 0;
};

}  // namespace platform
