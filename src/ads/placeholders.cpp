/*
 * Creates the "Ads" player when its flag is set, and instantiates both statistics templates.
 */
#include "ads/placeholders.h"

void AddAmazonItems::OnCreate() {
    if (isAmazonBuild) engine::Node::Create("Ads", &node()).Add<AmazonAdsPlayer>();
}

template class AdNetworkStats<AppLovinMaxStats>;
template class AdNetworkStats<IronSourceStats>;
