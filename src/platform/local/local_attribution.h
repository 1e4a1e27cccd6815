// Attribution that writes to the record "attribution". Every install is organic, and every link that opens
// the game is a direct deep link. Settings: local.attribution.conversion.
#pragma once

#include "engine/subscriptions.h"
#include "platform/attribution.h"
#include "platform/local/record_file.h"

namespace platform {

class LocalAttribution : public Attribution {
public:
    void Initialise(const std::string&) override {}
    void SetListener(Listener* newListener) override;
    void SetCollection(Collection, bool) override {}
    void Start() override;
    void SetDebug(bool) override {}
    void SetMinTimeBetweenSessions(int) override {}
    void SetConsent(const Consent& consent) override;

    void SendEvent(const std::string& name, const TextPairs& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue, const TextPairs& additionalParameters) override;
    void Log(const std::string& tag, const std::string& line) override;
    std::string DeviceAttributionId() override;

private:
    void ReportDeepLink(const std::string& url);

    RecordFile record{"attribution"};
    Listener* listener = nullptr;
    engine::Subscriptions subscriptions;
};

}  // namespace platform
