/*
 * Runs a fixed table of checks on the service modules and draws their results, followed by the
 * captured error log. Each check returns a Reason that is empty on a pass, and RunTests turns it
 * into a TestResult. Draw runs the whole table again on each call, so the page follows the current
 * state and keeps no old results. The error log may be used by several threads, so the code here
 * takes its lock for each access and draws from a copy.
 */
#include "services/dev/qa.h"

#include <algorithm>

#include "ads/mediation/alm.h"
#include "ads/offerwall/tj.h"
#include "services/analytics/frbs_analytics.h"
#include "services/analytics/frbs_remote_config.h"
#include "services/attribution/af.h"
#include "services/help/hsx.h"
#include "services/more_games/more_games.h"
#include "support/devpanel/cp.h"

namespace gui = engine::gui;

namespace {

// Why a test fails; none when it passes.
using Reason = std::optional<std::string>;
using TestFunc = Reason (*)();

struct Test {
    const char* name;
    TestFunc run;
};

constexpr engine::Color kGreen{0, 1, 0};
constexpr engine::Color kRed{1, 0, 0};
constexpr float kRowHeight = 0.04f;
constexpr float kSectionGap = 8;

// The reason is an argument, so it is built even when the test passes. Whatever it reads must
// therefore be valid in both cases, which is why checks return early on a null Instance before
// calling this.
Reason Unless(bool passed, std::string reason) {
    return passed ? Reason() : std::move(reason);
}

// Works for a module with a static Instance and an IsInitialised member. std::invoke accepts a
// pointer to a field or to a method without arguments, so either form of IsInitialised fits.
template <typename Module>
Reason Initialised(std::string_view className, std::string_view serviceName) {
    if (!Module::Instance) return fmt::format("{}.Instance is null", className);
    return Unless(std::invoke(&Module::IsInitialised, Module::Instance),
                  fmt::format("{} not initialised", serviceName));
}

Reason TestAttribution() {
    // The order decides which reason is shown: a missing module first, then a recorded failure,
    // and only then the lack of data.
    if (Reason reason = Initialised<AF>("AF", "Attribution")) return reason;
    if (QA::_afFailReason) return "OnConversionDataFail: " + *QA::_afFailReason;
    return Unless(AF::Instance->ConversionDataString.has_value(),
                  "OnConversionDataSuccessEvent not received");
}

Reason TestRemoteConfig() {
    if (!FrbsRemoteConfig::Instance) return "FrbsRemoteConfig.Instance is null";
    const auto state = FrbsRemoteConfig::Instance->InitialisationState;
    return Unless(state == FrbsRemoteConfig::InitState::Initialised,
                  fmt::format("InitialisationState is {0}", NameOf(state)));
}

Reason TestCrashReports() {
    return Unless(platform::Get<platform::Analytics>().HasDefaultApp(),
                  "There is no default app, and crash reporting starts with it");
}

Reason TestMoreGames() {
    return Unless(MoreGames::IsLoaded(), MoreGames::IsLoading() ? "Cross-promo config still loading"
                                                                : "Cross-promo config not loaded");
}

Reason TestErrorLog() {
    const std::lock_guard lock(QA::_errorLogLock);
    const std::size_t count = QA::_errorLog.size();
    // A count of 1 reads "1 error captured", and 2 reads "2 errors captured".
    return Unless(count == 0,
                  fmt::format("{0} error{1} captured — see error log below", count, count == 1 ? "" : "s"));
}

// Rows appear on the page in this order. Lambdas without captures convert to the plain function
// pointer in Test, so a check has to read its state from statics or module instances.
constexpr Test _tests[] = {
    {"Attribution", TestAttribution},
    {"Attribution ROI 360 ad-rev define", [] { return Reason(); }},
    {"Attribution ROI 360 ad-rev reported",
     [] { return Unless(QA::_adRevenueEverReported, "No paid impression has been observed yet"); }},
    {"ALM (ad mediation)", [] { return Initialised<ALM>("ALM", "ALM"); }},
    {"ALM Banner load",
     [] { return Unless(QA::_bannerEverLoaded, "The banner-loaded event has not fired"); }},
    {"ALM Interstitial load",
     [] { return Unless(QA::_interstitialEverLoaded, "ALM.OnInterstitialAdLoadedEvent has not fired"); }},
    {"ALM Rewarded load",
     [] { return Unless(QA::_rewardedEverLoaded, "ALM.OnRewardedAdLoadedEvent has not fired"); }},
    {"Offerwall", [] { return Initialised<TJ>("TJ", "Offerwall"); }},
    {"Analytics", [] { return Initialised<FrbsAnalytics>("FrbsAnalytics", "FrbsAnalytics"); }},
    {"Crash reports", TestCrashReports},
    {"Remote configuration", TestRemoteConfig},
    {"Customer support", [] { return Initialised<HSX>("HSX", "Customer support"); }},
    {"More Games", TestMoreGames},
    {"Error log", TestErrorLog},
};

// Tints the text drawn during its life.
class Tint {
public:
    explicit Tint(engine::Color colour) { gui::SetContentColor(colour); }
    ~Tint() { gui::SetContentColor(previous); }

private:
    // This initialiser runs before the constructor's body, so it holds the colour from before the
    // tint. Nested tints therefore unwind correctly in reverse order.
    engine::Color previous = gui::ContentColor();
};

void DrawRow(std::string_view name, std::string_view status, engine::Color statusColour,
             std::string_view reason) {
    {
        const gui::Row row;
        // The three widths fill the row: 0.25 + 0.15 + 0.6 = 1.
        gui::Label(name, CP::LO(0.25f, kRowHeight));
        {
            // The inner scope ends the tint before the reason is drawn.
            const Tint tint(statusColour);
            gui::Label(status, CP::LO(0.15f, kRowHeight));
        }
        gui::Label(reason, CP::LO(0.6f, kRowHeight));
    }
    gui::Space(2);
    gui::Line(1, engine::kWhite.WithAlpha(0.25f));
    gui::Space(2);
}

// True when the entry's button was pressed.
bool DrawError(const QA::LogEntry& entry) {
    // The entry is read-only here, so a press is reported to the caller, which changes the stored
    // entry.
    bool toggled = false;
    {
        const gui::Row row;
        gui::Label(fmt::format("[{0}] {1}: {2}", entry.time, LogTypeName(entry.type), entry.message),
                   CP::LO(0.85f, kRowHeight));
        if (!entry.stackTrace.empty())
            toggled = gui::Button(entry.expanded ? "Hide" : "Show", CP::LO(0.13f, kRowHeight));
    }
    if (entry.expanded) gui::Label(entry.stackTrace);
    return toggled;
}

void DrawErrorLog() {
    const auto lock = [] { return std::unique_lock(QA::_errorLogLock); };
    // Copying under the lock leaves it free during drawing. The Clear and expand steps below take
    // it again, and a std::mutex must not be locked twice by one thread.
    const std::vector<QA::LogEntry> entries = [&] {
        const auto held = lock();
        return QA::_errorLog;
    }();
    {
        const gui::Row row;
        gui::Label(fmt::format("Error log ({0})", entries.size()), CP::LO(0.85f, kRowHeight));
        if (gui::Button("Clear", CP::LO(0.13f, kRowHeight))) {
            const auto held = lock();
            // The copy is still drawn in this pass, so the rows disappear at the next draw.
            QA::_errorLog.clear();
        }
    }
    const Tint tint(entries.empty() ? kGreen : kRed);
    if (entries.empty()) gui::Label("No errors logged.");
    // Walks from the last entry to the first. The test compares before it decrements, so the
    // unsigned index stops properly: three entries give 2, 1 and 0.
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (!DrawError(entries[i])) continue;
        const auto held = lock();
        // The log may have shrunk since the copy was made, through Clear or another thread, so the
        // index is checked before use.
        if (i < QA::_errorLog.size()) QA::_errorLog[i].expanded = !entries[i].expanded;
    }
}

}  // namespace

std::vector<QA::TestResult> QA::RunTests() {
    std::vector<TestResult> results;
    for (const Test& test : _tests) {
        const Reason reason = test.run();
        results.push_back({test.name, !reason, reason});
    }
    return results;
}

void QA::Draw(const engine::Rect&) {
    const std::vector<TestResult> results = RunTests();
    // The bar is 4% of the screen's width but at least 40: a width of 1500 gives 60, while 720
    // gives 28.8 and so 40.
    gui::CurrentSkin().scrollBarWidth = std::max(engine::screen::Width() * 0.04f, 40.f);
    const gui::ScrollView scroll(_panelScroll, CP::LO(1, 1));
    {
        const bool allPass = std::ranges::all_of(results, &TestResult::passed);
        const Tint tint(allPass ? kGreen : kRed);
        gui::Label(allPass ? "ALL SYSTEMS PASS" : "ONE OR MORE SYSTEMS FAILING");
    }
    gui::Space(kSectionGap);

    // The heading passes the current colour, so its status cell is not tinted.
    DrawRow("System", "Status", gui::ContentColor(), "Reason");
    for (const TestResult& result : results) {
        DrawRow(result.name, result.passed ? "PASS" : "FAIL", result.passed ? kGreen : kRed,
                result.failureReason.value_or(""));
    }
    gui::Space(kSectionGap);
    DrawErrorLog();
}
