/*
 * Connects the game to the attribution service: it starts the service, sends events and ad
 * revenue, and receives conversion data and deep links as the service's listener. Init registers
 * the listener, and StartIt, called from Init or later by the game, opens the way for events. Ad
 * revenue also waits for the first conversion answer, good or bad. What comes before that is
 * dropped, not queued.
 */
#include "services/attribution/af.h"

#include "engine/settings.h"
#include "engine/text.h"
#include "platform/device.h"
#include "support/json_helper.h"

using platform::Attribution;
using platform::AttributionDeepLink;

namespace {

constexpr int kMinSecondsBetweenSessions = 80;

struct Network {
    std::string_view label;
    int code = 0;
};

// Searched in order, and the first label found inside the name wins: a name that holds both the
// first and the third label gets 2.
constexpr Network kNetworks[] = {{"ironsource", 2}, {"applovin", 3}, {"fyber", 4},  {"appodeal", 5},
                                 {"topon", 7},      {"tradplus", 8}, {"yandex", 9}, {"chartboost", 10}};
constexpr int kTwoLabelNetwork = 1;
constexpr int kFurtherNetwork = 11;
constexpr int kCustomNetwork = 13;

Attribution& Sdk() {
    return platform::Get<Attribution>();
}

int MediationCode(std::string_view networkName) {
    const std::string name = engine::ToLower(networkName);
    // Needs both words. A name with only one of them goes on to the table.
    if (engine::Contains(name, "google") && engine::Contains(name, "admob")) return kTwoLabelNetwork;
    for (const Network& network : kNetworks) {
        if (engine::Contains(name, network.label)) return network.code;
    }
    const std::string further = engine::ToLower(engine::settings::String("attribution.furtherNetworkLabel"));
    // An empty setting has to be ruled out, since every text contains the empty one. A name that
    // matches nothing gets 13.
    return !further.empty() && engine::Contains(name, further) ? kFurtherNetwork : kCustomNetwork;
}

std::string Country() {
    // Stays in place when the region cannot be read.
    std::string country = "US";
    services::Attempt([&] { country = platform::Get<platform::Device>().Region(); });
    return country;
}

AttributionDeepLink ParseDeepLink(const std::string& response) {
    using Status = AttributionDeepLink::Status;
    const engine::Json json = engine::ParseJson(response);
    const std::string status = json.value("status", "");

    AttributionDeepLink link;
    // A missing or unknown status counts as an error, not as "not found".
    link.status = status == "FOUND"       ? Status::Found
                  : status == "NOT_FOUND" ? Status::NotFound
                                          : Status::Error;
    engine::ReadMember(json, "is_deferred", link.deferred);
    const engine::Json data = json.value("deepLink", engine::Json::object());
    for (const auto& [key, value] : data.items()) {
        // The link's data is all text, so other values are written as JSON: the number 5 becomes
        // "5".
        link.data[key] = value.is_string() ? value.get<std::string>() : engine::WriteJson(value);
    }
    return link;
}

}  // namespace

void AF::Init(bool isDebug, bool /*isSandbox*/, bool autoStart) {
    IsDebug = isDebug;
    Sdk().Initialise(google.key);
    // Set before the start, so that the listener is in place for whatever the service answers.
    Sdk().SetListener(this);
    listening = true;
    using enum Attribution::Collection;
    for (const auto what : {TcfData, AndroidId, Imei}) Sdk().SetCollection(what, true);
    // Without autoStart events are dropped until the game calls StartIt.
    if (autoStart) StartIt();
}

void AF::StartIt() {
    Sdk().Start();
    Sdk().SetDebug(IsDebug);
    Sdk().SetMinTimeBetweenSessions(kMinSecondsBetweenSessions);
    IsInitialised = true;
}

void AF::OnDestroy() {
    // If Init never ran, there is no listener to remove and the service is left alone.
    if (listening) Sdk().SetListener(nullptr);
}

void AF::TrackRichEvent(const std::string& name, const TextPairs& parameters) {
    if (IsInitialised) Sdk().SendEvent(name, parameters);
}

void AF::TrackRichEventFromList(const std::string& name, const services::AlternatingList& parameters) {
    if (!IsInitialised) return;
    TextPairs pairs;
    // A last entry without a partner is ignored: five entries give two pairs. An absent value
    // becomes empty text, but an absent key throws.
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2) {
        if (!parameters[i]) throw std::invalid_argument("A parameter of " + name + " has no key");
        services::AddDistinct(pairs, *parameters[i], parameters[i + 1].value_or(""));
    }
    TrackRichEvent(name, pairs);
}

void AF::LogAdRevenueAPI(const std::string& adType, const std::string& monetizationNetwork,
                         double eventRevenue, const std::string& revenueCurrency, const std::string& adUnit,
                         const std::string& placement) {
    // Revenue counts only after the conversion answer, so the caller gets no sign that an earlier
    // call was dropped.
    if (!IsInitialised || !conversionDone) return;
    Sdk().LogAdRevenue(
        {.monetizationNetwork = "monetizationNetworkEx",
         .mediationNetwork = MediationCode(monetizationNetwork),
         .currency = revenueCurrency,
         .revenue = eventRevenue},
        {{"country", Country()}, {"ad_unit", adUnit}, {"ad_type", adType}, {"placement", placement}});
}

void AF::SetupConsentData(bool gdprRegion, bool tracking) {
    // The one tracking choice answers for data usage, personalised ads and ad storage alike.
    Sdk().SetConsent({.subjectToGdpr = gdprRegion,
                      .dataUsage = tracking,
                      .adsPersonalisation = tracking,
                      .adStorage = tracking});
}

std::string AF::GetAppsFlyerId() const {
    return Sdk().DeviceAttributionId();
}

void AF::onConversionDataSuccess(const std::string& conversionData) {
    ConversionDataString = conversionData;
    // The answer is parsed only if somebody listens. When parsing yields nothing the event is not
    // raised, but the raw text is kept and revenue is still let through.
    if (!OnConversionDataSuccessEvent.empty()) {
        if (const auto data =
                JsonHelper::DeserializeAnswer<ConversionData>(conversionData, "the attribution service")) {
            OnConversionDataSuccessEvent.Raise(conversionData, *data);
        }
    }
    // Set after the event, so revenue logged from inside a handler of the first answer is still
    // dropped.
    conversionDone = true;
}

void AF::onConversionDataFail(const std::string& error) {
    OnConversionDataFailEvent.Raise(error);
    // A failure is an answer too; without this line revenue would stay blocked for the rest of the
    // run.
    conversionDone = true;
}

void AF::onDeepLink(const AttributionDeepLink& link) {
    const auto log = [](const char* line) { Sdk().Log("OnDeepLink", line); };
    if (link.status == AttributionDeepLink::Status::NotFound) return log("Deep link not found");
    // Past this point the link was found, so handlers of OnDeepLinkEvent never see a missing or
    // failed one.
    if (link.status != AttributionDeepLink::Status::Found) return log("Deep link error");
    log(link.deferred ? "This is a deferred deep link" : "This is a direct deep link");
    OnDeepLinkEvent.Raise(link.deferred ? "deferred" : "direct", link.data);
}

void AF::onDeepLinking(const std::string& response) {
    // The guard covers parsing and handlers alike, so a malformed response does not throw into the
    // service that called.
    services::Attempt([&] { onDeepLink(ParseDeepLink(response)); });
}
