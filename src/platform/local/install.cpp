/*
 * Pairs the service interfaces with the local classes that implement them, then starts the local
 * endpoints.
 */
#include "platform/local/install.h"

#include "platform/local/local_ad_mediation.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_customer_support.h"
#include "platform/local/local_device.h"
#include "platform/local/local_endpoints.h"
#include "platform/local/local_offerwall.h"
#include "platform/local/local_phone.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_web_view.h"

namespace platform {

// The interface comes first in a pair and its implementation second. A new local service needs its
// header above and its pair here.
void InstallLocalServices() {
    Install<AdMediation, LocalAdMediation>();
    Install<Offerwall, LocalOfferwall>();
    Install<Haptics, LocalHaptics>();
    Install<Packages, LocalPackages>();
    Install<Review, LocalReview>();
    Install<Social, LocalSocial>();
    Install<NotificationCentre, LocalNotificationCentre>();
    Install<Device, LocalDevice>();
    Install<WebView, LocalWebView>();
    Install<Analytics, LocalAnalytics>();
    // Crash reports share a header with analytics but are a service of their own, with a separate
    // record.
    Install<CrashReports, LocalCrashReports>();
    Install<RemoteConfig, LocalRemoteConfig>();
    Install<Attribution, LocalAttribution>();
    Install<CustomerSupport, LocalCustomerSupport>();
    // Runs last, when the calls to Install have returned.
    local_endpoints::Serve();
}

}  // namespace platform
