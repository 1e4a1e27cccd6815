/*
 * Subscribes one handler per ad format to the mediation SDK's revenue event. Each paid impression
 * goes first to analytics and then to attribution, with the same revenue figure and currency. A
 * format that is not in the table is not forwarded.
 */
#include "ads/mediation/revenue_forwarding.h"

#include "ads/mediation/sdk.h"
#include "platform/analytics.h"
#include "services/attribution/af.h"

namespace {

using platform::AdFormat;
using platform::AdInfo;

constexpr const char* Currency = "USD";

struct AdType {
    AdFormat format = AdFormat::Interstitial;
    const char* name = "";
};
// The name here goes to attribution only; the analytics event carries the format text that came
// with the impression.
constexpr AdType AdTypes[] = {{AdFormat::Interstitial, "Interstitial"},
                              {AdFormat::Rewarded, "Rewarded"},
                              {AdFormat::Banner, "Banner"},
                              {AdFormat::MRec, "MRec"}};

// Goes past the analytics facade, whose switches and name rules do not apply.
void LogImpression(const AdInfo& ad) {
    const platform::AnalyticsParameters parameters{
        {"ad_platform", "AppLovin"}, {"ad_source", ad.networkName}, {"ad_unit_name", ad.adUnitId},
        {"ad_format", ad.adFormat},  {"value", ad.revenue},         {"currency", Currency},
        {"inGameSpot", "Default"},
    };
    services::Attempt([&] { platform::Get<platform::Analytics>().LogEvent("ad_impression", parameters); });
}

}  // namespace

void ForwardAdRevenue(engine::Subscriptions& subscriptions) {
    for (const AdType& type : AdTypes) {
        // The handler keeps its own copy of the table entry, so it can tell its format whenever it
        // runs.
        subscriptions.Add(MediationSdk().Events(type.format).revenuePaid,
                          [type](const std::string&, const AdInfo& ad) {
                              LogImpression(ad);
                              // Looked up at each impression, so attribution may start after the
                              // subscription. Until then only analytics hears.
                              if (!AF::Instance) return;
                              AF::Instance->LogAdRevenueAPI(type.name, ad.networkName, ad.revenue, Currency,
                                                            ad.adUnitId, ad.networkPlacement);
                          });
    }
}
