// What goes into the event log, and its way to the saved keys and to support staff.
#include "services/help/hsx.h"

#include "ads/mediation/alm.h"
#include "ads/offerwall/tj.h"
#include "ads/offerwall/tj_system.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/http.h"
#include "engine/text.h"
#include "services/endpoints.h"
#include "support/date_time_extensions.h"

namespace {

// Counts the first try too, so a failed upload is repeated once.
constexpr int kUploadAttempts = 2;

std::string Describe(const platform::AdInfo& ad) {
    return fmt::format(R"("{}" "{}" "{}" "{}")", ad.creativeIdentifier, ad.networkName, ad.networkPlacement,
                       ad.dspName);
}

std::string Describe(const platform::AdError& error) {
    return error.message;
}

}  // namespace

// Sends the entry to the service at once as a breadcrumb, but only marks the record for saving, so
// ten entries in one frame cost one write.
void HSX::LogEvent(const std::string& key, const std::string& text, int cap) {
    BreadCrumb(key + ": " + text);
    saveData.Append(key, text, cap);
    Save();
}

// On the main thread launch 12 gives "(12)", the time and the text; on other threads the time is
// left out.
void HSX::BreadCrumb(const std::string& text) {
    std::string prefix = fmt::format("({0})", saveData.launch);
    if (std::this_thread::get_id() == mainThread)
        prefix += " " + DateTimeExtensions::ToStringEnglishGB(engine::Now());
    LeaveBreadcrumb(prefix + " " + text);
}

// The two helpers accept events with different argument lists, so one line below is enough for
// each event. They keep `key` and the text as plain pointers, which must therefore be literals or
// constants that outlive the subscription.
void HSX::LogAdvertEvents() {
    const auto plain = [this](auto& event, const char* key, const char* text) {
        subscriptions.Add(event, [=, this](const auto&...) { LogEvent(key, text); });
    };
    const auto described = [this](auto& event, const char* key, const char* prefix) {
        subscriptions.Add(event, [=, this](const auto& subject, const auto&...) {
            // The type of the event's first argument picks the Describe overload: an advert gives
            // its four quoted names, an error its message. An event with another first argument
            // does not compile here.
            LogEvent(key, prefix + Describe(subject));
        });
    };

    plain(ALM::OnShowRewardedEvent, MaxEventsRVKey, "Show");
    described(ALM::OnRewardedAdLoadedEvent, MaxEventsRVKey, "Loaded: ");
    described(ALM::OnRewardedAdLoadFailedEvent, MaxEventsRVKey, "Load failed: ");
    plain(ALM::OnRewardedAdDisplayedEvent, MaxEventsRVKey, "Displayed");
    described(ALM::OnRewardedAdDisplayFailedEvent, MaxEventsRVKey, "Display failed: ");
    plain(ALM::OnRewardedAdHiddenEvent, MaxEventsRVKey, "Hidden");
    plain(ALM::OnRewardedAdReceivedRewardEvent, MaxEventsRVKey, "Rewarded");

    plain(ALM::OnShowInterstitialEvent, MaxEventsInterstitialKey, "Show");
    described(ALM::OnInterstitialAdLoadedEvent, MaxEventsInterstitialKey, "Loaded: ");
    described(ALM::OnInterstitialAdLoadFailedEvent, MaxEventsInterstitialKey, "Load failed: ");
    plain(ALM::OnInterstitialAdDisplayedEvent, MaxEventsInterstitialKey, "Displayed");
    described(ALM::OnInterstitialAdDisplayFailedEvent, MaxEventsInterstitialKey, "Display failed: ");
    plain(ALM::OnInterstitialAdHiddenEvent, MaxEventsInterstitialKey, "Hidden");

    // Banners are logged here by paid impression alone, so their topic gets no load or display
    // entries from this method.
    described(ALM::OnBannerAdRevenuePaidEvent, MaxEventsBannerKey, "Impression: ");
}

void HSX::LogOfferwallEvents() {
    // The subscriptions below copy this lambda, because they are called long after this method has
    // returned.
    const auto log = [this](const std::string& text) { LogEvent(TapjoyEventsKey, text); };

    subscriptions.Add(TJ::OnConnectSuccessEvent, [log] { log("Connect success"); });
    subscriptions.Add(TJ::OnConnectFailureEvent, [log] { log("Connect failure"); });
    // The same event exists in two classes, and both are followed with one handler, as in the
    // loops below.
    for (auto* event : {&TJ::OnPlacementClosedEvent, &TJSystem::onPlacementClosed}) {
        subscriptions.Add(*event, [log](const std::string& placement) { log("Closed: " + placement); });
    }
    for (auto* event : {&TJ::OnCurrencyBalanceReceivedEvent, &TJSystem::onCurrencyBalanceReceived}) {
        subscriptions.Add(*event, [log](bool success, const std::string&, int amount) {
            // The amount is used only on success; a failed request logs a fixed text.
            log(success ? fmt::format("Balance: {0}", amount) : "Failed to get balance");
        });
    }
    for (auto* event : {&TJ::OnCurrencyEarnedEvent, &TJSystem::onCurrencyEarned}) {
        subscriptions.Add(*event, [log](int amount) { log(fmt::format("Earned: {0}", amount)); });
    }
    for (auto* event : {&TJ::OnCurrencySpentEvent, &TJSystem::onCurrencySpent}) {
        subscriptions.Add(*event,
                          [log](bool success) { log(fmt::format("Spent: {0}", engine::BoolText(success))); });
    }
}

void HSX::WriteEventLogIfMarked() {
    // The mark is cleared as it is read, so a frame without new entries writes nothing. OnQuit
    // calls this too, for entries made since the last write.
    if (std::exchange(saveToPlayerPrefs, false)) saveData.Store();
}

// Runs for as long as the routine is kept alive. It waits before it writes, so everything logged
// in the launch frame goes into one write.
engine::Routine HSX::WriteEventLog() {
    while (true) {
        co_await engine::NextFrame();
        WriteEventLogIfMarked();
    }
}

void HSX::GenerateHtmlAndUriForS3() {
    const std::string user = UserId.value_or(engine::device::UniqueId());
    // The user is encoded so that a slash in the id cannot add a folder: user "a/b" at tick 5
    // gives "a%2Fb_5.html". The ticks give a later page a name of its own.
    s3Uri = services::LogUploadFolder() +
            fmt::format("{0}_{1}.html", engine::PercentEncode(user), engine::Now().ticks());
    // Gets the plain user id, as the page does its own escaping.
    s3Html = saveData.GenerateHTMLForS3(user);
}

// Static, with its strings taken by value, so the upload does not depend on the HSX object or on
// the strings that ProcessConversationEvent has emptied.
engine::Routine HSX::UploadToS3(std::string uri, std::string html) {
    const engine::WebOptions options{
        .method = "PUT", .body = std::move(html), .contentType = "text/html; charset=utf-8"};
    for (int attempt = 0; attempt < kUploadAttempts; ++attempt) {
        // A new request for each attempt. The page stays in `options`, so the second attempt sends
        // the same body to the same address; after that the routine ends without a notice.
        const engine::WebRequest request(uri, options);
        co_await request;
        if (request.result() == engine::WebRequest::Result::Success) break;
    }
}
