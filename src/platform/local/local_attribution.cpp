/*
 * Reports a made-up conversion result and real deep links to one listener, and writes consent,
 * events and advert revenue to a record. SetListener should come before Start, or at least before
 * the answers that Start posts are run, because an answer without a listener is lost.
 */
#include "platform/local/local_attribution.h"

#include "engine/application.h"
#include "engine/json.h"
#include "engine/log.h"
#include "platform/local/answers.h"

namespace platform {
namespace {

// The pairs keep their order in the object. A repeated key keeps its last value.
engine::OrderedJson ToObject(const TextPairs& pairs) {
    engine::OrderedJson object = engine::OrderedJson::object();
    for (const auto& [key, value] : pairs) object[key] = value;
    return object;
}

}  // namespace

void LocalAttribution::SetListener(Listener* newListener) {
    listener = newListener;
    // Without this, setting a listener a second time would report each activated link twice. With
    // a null listener it also ends the reports.
    subscriptions.Clear();
    if (!listener) return;
    subscriptions.Add(engine::application::DeepLinkActivated(),
                      [this](const std::string& url) { ReportDeepLink(url); });
}

void LocalAttribution::Start() {
    Answer("attribution", "conversion", [this](Outcome outcome) {
        // Checked when the answer runs, since the listener may have been removed or replaced after
        // Start.
        if (!listener) return;
        if (outcome != Outcome::Normal) return listener->onConversionDataFail("No conversion data");
        listener->onConversionDataSuccess(R"({"af_status":"Organic"})");
    });
    // A link that launched the game is reported whatever the conversion setting says. It is posted
    // second, so the listener hears about the conversion first.
    if (!engine::application::LaunchUrl().empty()) ReportDeepLink(engine::application::LaunchUrl());
}

// Used for both the launch link and links opened while the game runs. The listener is looked up in
// the later frame, so the current one gets the link, not the one set when it arrived.
void LocalAttribution::ReportDeepLink(const std::string& url) {
    Later([this, url] {
        if (listener)
            listener->onDeepLink({.status = AttributionDeepLink::Status::Found, .data = {{"link", url}}});
    });
}

void LocalAttribution::SetConsent(const Consent& consent) {
    record.Append({{"consent",
                    {{"subjectToGdpr", consent.subjectToGdpr},
                     {"dataUsage", consent.dataUsage},
                     {"adsPersonalisation", consent.adsPersonalisation},
                     {"adStorage", consent.adStorage}}}});
}

void LocalAttribution::SendEvent(const std::string& name, const TextPairs& parameters) {
    record.Append({{"event", name}, {"parameters", ToObject(parameters)}});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const TextPairs& additionalParameters) {
    record.Append({{"adRevenue", revenue.revenue},
                   {"currency", revenue.currency},
                   {"monetizationNetwork", revenue.monetizationNetwork},
                   {"mediationNetwork", revenue.mediationNetwork},
                   {"parameters", ToObject(additionalParameters)}});
}

void LocalAttribution::Log(const std::string& tag, const std::string& line) {
    // Goes to the engine's log and leaves the record alone.
    engine::LogInfo("{}: {}", tag, line);
}

std::string LocalAttribution::DeviceAttributionId() {
    return engine::device::UniqueId();
}

}  // namespace platform
