/*
 * Builds the tree of advertising nodes and fills its components from the settings. AdWrapper and
 * MaxMRec can be created before ALM is active, because each polls for its instance in a routine.
 * The ad unit ids of ALM's formats are not part of its construction and are read separately.
 */
#include "ads/advertising.h"

#include "ads/ad_wrapper.h"
#include "ads/ads.h"
#include "ads/chart_boost_assistant.h"
#include "ads/max_mrec.h"
#include "ads/mediation/alm.h"
#include "ads/offerwall/tapjoy_assistant.h"
#include "ads/offerwall/tj.h"
#include "ads/offerwall/tj_system.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/settings.h"

namespace {

using engine::Node;
namespace settings = engine::settings;

void CreateOfferwall(Node& parent) {
    Node::Create("TJ", &parent)
        .Add<TJ>(TJ::Settings{.autoInit = settings::Bool("offerwall.autoInit", true),
                              .appId = settings::String("offerwall.appId")});

    auto& assistant = Node::Create("TapjoyAssistant", &parent).Add<TapjoyAssistant>();
    // Adds one placement per settings entry, in the same order. The reference serves only its own
    // turn, since the next emplace_back could move the elements.
    for (const engine::Json& entry : settings::Value("offerwall.placements")) {
        TapjoyAssistant::Placement& placement = assistant.placements.emplace_back();
        engine::ReadMember(entry, "name", placement.name);
        engine::ReadMember(entry, "enabled", placement.enabled);
        engine::ReadMember(entry, "maxRequests", placement.maxRequests);
        engine::ReadMember(entry, "successWait", placement.successWait);
        engine::ReadMember(entry, "failWait", placement.failWait);
    }

    Node::Create("TJManager", &parent).Add<TJManager>().android = {
        .disabled = settings::Bool("offerwall.olderSystem.disabled"),
        .appId = settings::String("offerwall.olderSystem.appId")};
}

}  // namespace

Node& CreateAdvertising() {
    Node& root = Node::Create("Advertising");
    // AdWrapper comes before Ads, whose Start dereferences the instance that AdWrapper sets on
    // creation.
    Node::Create("AdWrapper", &root).Add<AdWrapper>();
    Node::Create("Ads", &root).Add<Ads>();
    Node::Create("ChartBoostAssistant", &root).Add<ChartBoostAssistant>();
    Node::Create("MaxMRec", &root).Add<MaxMRec>(settings::String("ads.mrecUnitId"));
    CreateOfferwall(root);

    // The node is made inactive before ALM is added, so ALM's OnCreate, which sets its instance,
    // waits for the activation.
    Node& mediation = Node::Create("ALM", &root, false);
    mediation.Add<ALM>(ALM::Settings{.autoInit = settings::Bool("ads.autoInit", true),
                                     .sdkKey = settings::String("ads.sdkKey")});
    return mediation;
}

// The medium rectangle's id is absent here because MaxMRec receives it at construction.
AdUnitIds AdUnitIds::FromSettings() {
    return {.banner = settings::String("ads.bannerUnitId"),
            .interstitial = settings::String("ads.interstitialUnitId"),
            .rewarded = settings::String("ads.rewardedUnitId")};
}
