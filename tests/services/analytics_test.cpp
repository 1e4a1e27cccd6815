/*
 * Runs the analytics, remote configuration, crash report and attribution services under the test
 * runtime and compares what they leave behind: recorded events, lines of the record files and the
 * values read back. Remote values take one path: Publish writes the document to
 * remote_config.json, fetches and activates it, and the getters then read it. Tests that quit and
 * launch again check what outlives a run, since a start activates the cached values. A replacement
 * device has to be installed before the launch that is to see it.
 */
#include <map>

#include "engine/files.h"
#include "engine/prefs.h"
#include "platform/local/local_device.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/fa.h"
#include "services/analytics/frbs_analytics.h"
#include "services/analytics/frbs_crashlytics.h"
#include "services/progress_reports.h"
#include "services/services_test.h"
#include "support/json_helper.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    // Fetches and activates the values, as the boot scene does.
    bool Publish(const std::string& values) {
        engine::ReplaceFile(engine::PersistentFolder() + "/remote_config.json", values);
        // Empty until the callback runs, so the wait can tell silence from a refusal. Publish
        // gives false for both.
        std::optional<bool> success;
        remote().StartRoutine(remote().FetchAndActivateAsync([&](bool result) { success = result; }));
        return StepUntil([&] { return success.has_value(); }, 60) && *success;
    }

    // Reads Instance on each call, so that no test holds a reference across Quit and the next
    // launch.
    static FrbsRemoteConfig& remote() { return *FrbsRemoteConfig::Instance; }
};

// Lines that carry a message or a non-fatal mark have no "key" and are passed over; a key written
// twice keeps its last value.
std::map<std::string, std::string> CrashKeys() {
    std::map<std::string, std::string> keys;
    for (const engine::OrderedJson& line : platform::RecordFile("crash_reports").Read()) {
        if (line.contains("key")) keys[line["key"]] = line["value"];
    }
    return keys;
}

TEST(AnalyticsNames, FollowTheServicesRule) {
    // The limit is 40 characters, not bytes: "é" and 39 letters take 41 bytes in UTF-8 and still
    // pass, while 41 letters fail below.
    for (const std::string& name :
         {std::string(40, 'a'), std::string("Café_2"), "é" + std::string(39, 'a')}) {
        EXPECT_TRUE(services::IsValidAnalyticsName(name)) << name;
    }
    for (const std::string& name :
         std::vector<std::string>{std::string(41, 'a'), "", "2a", "_a", "a-b", "a€"}) {
        EXPECT_FALSE(services::IsValidAnalyticsName(name)) << name;
    }
    // The leading digit, the dot and the space are removed rather than replaced, and the accented
    // letter stays.
    EXPECT_EQ(FrbsAnalytics::GetValidEventName("1More.Games é"), "1MoreGamesé");
}

TEST(AnalyticsNames, ParametersComeFromAnAlternatingList) {
    // Read in pairs: ("a", null) gives the text "null", (null, "x") has no name and is dropped,
    // and ("b", "7") is kept.
    EXPECT_EQ(FAHelper::Parameters({"a", std::nullopt, std::nullopt, "x", "b", "7"}),
              (TextPairs{{"a", "null"}, {"b", "7"}}));
    // A last name without a value is left out, and a list with no pair left gives no parameters at
    // all.
    EXPECT_EQ(FAHelper::Parameters({"a"}), std::nullopt);
    EXPECT_THROW(FAHelper::Parameters({"a", "1", "a", "2"}), std::invalid_argument);
}

TEST_F(AnalyticsTest, TheFacadeRewritesNamesAndDropsWhatDoesNotFit) {
    Launch();
    FA::Instance->LogEvent("MoreGames.Show");
    FA::Instance->LogEvent("Won", {{"1st", "x"}, {"Coins re.ward", "5 0"}});
    // "1st" starts with a digit and is dropped. That leaves no parameter, so the event goes too,
    // although one logged without parameters, as the first is, gets through.
    FA::Instance->LogEvent("AllDropped", {{"1st", "x"}});
    FA::Instance->LogEvent("Bad-name");
    EXPECT_THAT(Events(), ElementsAre("MoreGames_Show{}", R"(Won{"Coins_re_ward":"5 0"})"));
}

TEST_F(AnalyticsTest, TheFacadeIsSilentUnlessConfigured) {
    for (const engine::Json& off :
         {engine::Json{{"disabled", true}}, {{"appId", ""}}, {{"sendToFirebase", false}}}) {
        Launch({{"analytics", off}});
        FA::Instance->LogEvent("Event");
        EXPECT_THAT(Events(), IsEmpty()) << off;
        Quit();
    }
}

TEST_F(AnalyticsTest, PendingParametersKeepTheirTypesAndOutliveAnEvent) {
    LaunchAndSettle();
    FrbsAnalytics& analytics = *FrbsAnalytics::Instance;
    analytics.LogEventWithParameters("empty");
    analytics.AddParameter("a b", 1, false);
    // With true the name is checked, so "c d" is dropped for its space; with false "a b" was taken
    // as it stands.
    analytics.AddParameter("c d", 2, true);
    analytics.AddParameter("e", 0.5f, true);
    analytics.LogEventWithParameters("one");
    analytics.LogEventWithParameters("two");
    // Empty texts and a zero value are left out, and the pending parameters are not added to this
    // event.
    analytics.LogEventAdImpression("p", "", "s", "", "USD", 0);
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    EXPECT_THAT(Events(), ElementsAre(R"(one{"a b":1,"e":0.5})", R"(two{"a b":1,"e":0.5})",
                                      R"(ad_impression{"ad_platform":"p","ad_source":"s","currency":"USD"})",
                                      "app_open{}"));
}

TEST_F(AnalyticsTest, AFailedStartLeavesNobodyWaiting) {
    for (const char* path : {"/local/analytics/check", "/local/remoteConfig/defaults"}) {
        engine::Json settings;
        // The pointer creates the levels between, so the first path gives {"local": {"analytics":
        // {"check": "fail"}}}.
        settings[engine::Json::json_pointer(path)] = "fail";
        LaunchAndSettle(settings);
        EXPECT_EQ(remote().InitialisationState, FrbsRemoteConfig::InitState::InitialisationFailed) << path;
        EXPECT_EQ(remote().GetLong("InitialCoins", 500), 500);
        Quit();
    }
}

TEST_F(AnalyticsTest, RemoteValuesAreConvertedOrFallBack) {
    LaunchAndSettle();
    ASSERT_TRUE(Publish(R"({"coins": 750, "word": "many", "yes": "YES", "two": "2", "real": "1.5"})"));
    EXPECT_EQ(remote().GetLong("coins", 500), 750);
    EXPECT_EQ(remote().GetLong("word", 500), 500);
    EXPECT_EQ(remote().GetDouble("real", 0), 1.5);
    EXPECT_TRUE(remote().GetBool("yes", false));
    // "2" is no boolean, so the caller's fallback is used.
    EXPECT_TRUE(remote().GetBool("two", true));
    // A key that the activated values lack gives false or an empty text, not the caller's
    // fallback; only RemoteBool below tells it apart, with nullopt.
    EXPECT_FALSE(remote().GetBool("unknown", true));
    EXPECT_EQ(remote().GetString("unknown", "default"), "");
    EXPECT_EQ(services::ProgressReports().RemoteBool("unknown"), std::nullopt);

    EXPECT_FALSE(Publish("{broken"));
    engine::settings::Override(R"({"local": {"remoteConfig": {"fetch": "silent"}}})");
    EXPECT_FALSE(Publish("{}"));
    Quit();
    LaunchAndSettle();
    // The last Publish left "{}" in the source file, so 750 can only come from the values cached
    // by the first fetch.
    EXPECT_EQ(services::ProgressReports().RemoteLong("coins"), 750);
}

TEST_F(AnalyticsTest, TheNextStartSeesTheFetchedValuesAsTheyWereActivated) {
    const auto values = [] {
        std::map<std::string, std::string> all;
        for (const std::string& key : remote().GetKeys().value_or(std::vector<std::string>()))
            all[key] = remote().GetString(key, "absent");
        return all;
    };
    LaunchAndSettle();
    ASSERT_TRUE(Publish(R"({"word": "many", "coins": 750, "real": 1.50, "on": true, "none": null,
                            "table": {"b": [1, 2.50], "a": "x"}})"));
    // Each value is held as text: a string loses its quotes, 1.50 becomes 1.5, and the table is
    // written without spaces and with its keys sorted. The cache must give back the same texts.
    const std::map<std::string, std::string> fetched = {{"coins", "750"},
                                                        {"none", "null"},
                                                        {"on", "true"},
                                                        {"real", "1.5"},
                                                        {"table", R"({"a":"x","b":[1,2.5]})"},
                                                        {"word", "many"}};
    EXPECT_EQ(values(), fetched);
    Quit();
    LaunchAndSettle();
    EXPECT_EQ(values(), fetched);
}

// A start activates the cached values; a fetch then replaces them with its document's, unless that cannot be
// read. The next start sees what the last fetch left.
TEST_F(AnalyticsTest, AFetchReplacesTheCachedValuesOnlyWithReadableOnes) {
    const std::string cached = R"({"coins": 1, "word": "many"})";
    // Left open here; the case table adds the bracket, which makes a well-formed array of 50,001
    // zeros.
    std::string manyElements = "[0";
    for (int i = 0; i < 50'000; ++i) manyElements += ",0";
    // The padding alone is as long as the bound, so the whole document passes it by the few bytes
    // around. Were it read, coins would be 2.
    const std::string overBound = R"({"coins": 2, "pad": ")" +
                                  std::string(engine::BoundOf(engine::Outside::RemoteConfig).bytes, ' ') +
                                  "\"}";
    struct Case {
        std::string fetched;
        bool read;
        std::int64_t coins;
    };
    const Case cases[] = {
        {cached, true, 1},    {R"({"coins": 2})", true, 2},   {"{broken", false, 1},
        {"[1, 2]", false, 1}, {manyElements + "]", false, 1}, {overBound, false, 1},
    };
    for (const Case& fetch : cases) {
        SCOPED_TRACE(fetch.fetched.substr(0, 20));
        // Resets the cache for each case, as the case before may have left coins at 2 in it.
        engine::ReplaceFile(engine::PersistentFolder() + "/remote_config.cache.json", cached);
        LaunchAndSettle();
        EXPECT_EQ(remote().ReadLong("coins"), 1);
        EXPECT_EQ(Publish(fetch.fetched), fetch.read);
        EXPECT_EQ(remote().ReadLong("coins"), fetch.coins);
        // Coins at 1 means the cached values stand, "word" among them. After {"coins": 2} the word
        // is gone, because a fetch replaces the whole set and does not merge.
        EXPECT_EQ(remote().ReadString("word"), fetch.coins == 1 ? "many" : "");
        Quit();
        LaunchAndSettle();
        EXPECT_EQ(remote().ReadLong("coins"), fetch.coins);
        Quit();
    }
}

TEST_F(AnalyticsTest, AnABTestIsReportedOncePerChange) {
    LaunchAndSettle();
    ASSERT_TRUE(Publish(R"({"ABTestName": "blue"})"));
    Quit();
    LaunchAndSettle();
    EXPECT_EQ(FrbsRemoteConfig::ABTestName, "blue");

    // The second launch activated "blue" again without a further event. An empty name ends the
    // test, which removes the stored name and is reported as null.
    ASSERT_TRUE(Publish(R"({"ABTestName": ""})"));
    EXPECT_FALSE(FrbsRemoteConfig::InABTest());
    EXPECT_FALSE(engine::prefs::HasKey("_Firebase_RemoteConfig_ABTestName"));
    EXPECT_THAT(Events(), ElementsAre(R"(ABTEST{"name":"blue"})", R"(ABTEST{"name":null})"));
}

TEST_F(AnalyticsTest, ARemoteTextTooLongForAnyValueIsRefused) {
    LaunchAndSettle();
    ASSERT_TRUE(Publish(R"({"ABTestName": "blue"})"));
    const std::string huge(100'000, 'x');
    // The document itself is readable, so the fetch succeeds; it is the single values that are
    // refused. The long coins reads as empty, and the long test name ends "blue" as an empty one
    // would.
    ASSERT_TRUE(Publish(R"({"ABTestName": ")" + huge + R"(", "coins": ")" + huge + R"("})"));
    EXPECT_EQ(remote().GetString("coins", "none"), "");
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(FrbsRemoteConfig::InABTest());
    EXPECT_FALSE(engine::prefs::HasKey("_Firebase_RemoteConfig_ABTestName"));
    EXPECT_THAT(Events(), ElementsAre(R"(ABTEST{"name":"blue"})", R"(ABTEST{"name":null})"));
}

TEST_F(AnalyticsTest, UnreadableJsonReachesTheCrashReportWithTheBuildKeys) {
    Launch();
    EXPECT_FALSE(JsonHelper::DeserializeJson<int>("{oops"));
    TakeErrors();
    const auto lines = platform::RecordFile("crash_reports").Read();
    // Guards the reads below, which take the first line and the last two. The keys come first,
    // then the unreadable text, then the non-fatal mark.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(lines.front().contains("key"));
    EXPECT_TRUE(CrashKeys().contains("Application.installMode"));
    EXPECT_EQ(lines[lines.size() - 2]["line"], "{oops");
    EXPECT_TRUE(lines.back().contains("nonFatal"));
}

// The game's own device: only the build's developer option, from the build system, makes a developer's build.
// The build type has no say, so a packager's build without NDEBUG names no device.
TEST_F(AnalyticsTest, OnlyADeveloperBuildsCrashReportNamesTheDeviceAndCarriesTheDebugKeys) {
    Launch();
    FrbsCrashlytics::LogMessage("first line");
    // An ordinary if, so both expectations are compiled in either build. The matcher wants exactly
    // these keys, so a device name in the first branch would fail it.
    if (!BRIMVAST_DEVELOPER_BUILD) {
        EXPECT_THAT(CrashKeys(),
                    UnorderedElementsAre(Pair("Application.installMode", "Store"),
                                         Pair("Debug.isDebugBuild", "False"), Pair("Store", "")));
    } else {
        EXPECT_THAT(CrashKeys(), UnorderedElementsAre(Pair("SystemInfo.deviceName", testing::Not(IsEmpty())),
                                                      Pair("Application.installMode", "DeveloperBuild"),
                                                      Pair("Debug.isDebugBuild", "True"), Pair("Dev", "")));
    }
}

// A device whose build and install mode the test chooses.
class ChosenDevice : public platform::LocalDevice {
public:
    ChosenDevice(bool debug, platform::InstallMode mode) : debug_(debug), mode_(mode) {}
    platform::InstallMode GetInstallMode() const override { return mode_; }
    bool IsDebugBuild() const override { return debug_; }

private:
    bool debug_ = false;
    platform::InstallMode mode_ = platform::InstallMode::Unknown;
};

struct DeviceCase {
    bool debug = false;
    platform::InstallMode mode = platform::InstallMode::Unknown;
    // Whether the crash keys are expected to hold the device's name.
    bool named = false;
};

class CrashKeysTest : public AnalyticsTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(CrashKeysTest, NameTheDeviceInADebugBuildOrOutsideTheStore) {
    // Must come before Launch, so that the start already finds this device.
    platform::Install<platform::Device, ChosenDevice>(GetParam().debug, GetParam().mode);
    Launch();
    FrbsCrashlytics::LogMessage("first line");
    EXPECT_EQ(CrashKeys().contains("SystemInfo.deviceName"), GetParam().named);
}

using enum platform::InstallMode;
// The name is left out only when both hold: no debug build and installed from the store. Each
// other row breaks at least one of the two.
INSTANTIATE_TEST_SUITE_P(Devices, CrashKeysTest,
                         testing::Values(DeviceCase{false, Store, false}, DeviceCase{true, Store, true},
                                         DeviceCase{false, Adhoc, true}, DeviceCase{false, Unknown, true}),
                         [](const testing::TestParamInfo<DeviceCase>& info) {
                             // The prefix keeps the two Store rows apart, since GoogleTest needs a
                             // different name for each case.
                             return fmt::format("{}{}", info.param.debug ? "Debug" : "Player",
                                                platform::NameOf(info.param.mode));
                         });

TEST_F(AnalyticsTest, RevenueWaitsForTheConversionAnswerAndCarriesItsNetworksCode) {
    Launch({{"attribution", {{"furtherNetworkLabel", "other"}}}});
    AF& af = *AF::Instance;
    const auto pay = [&](const char* network) {
        af.LogAdRevenueAPI("Banner", network, 0.5, "USD", "unit", "top");
    };
    af.TrackRichEvent("early");
    af.Init(false, false, true);
    // Initialised, but the conversion answer has not come yet: this revenue is lost, not queued,
    // and so is the event sent before Init.
    pay("dropped");
    Step(2);
    // "AppLovin other" gets 3 although it also holds the configured label, so the known network
    // goes first. "An Other" gets the label's 11 in spite of its capital. "admob" is not matched
    // to "Google AdMob" and shares 13 with the empty name.
    for (const char* network : {"Google AdMob", "admob", "AppLovin other", "An Other", ""}) pay(network);

    const auto lines = platform::RecordFile("attribution").Read();
    std::vector<int> codes;
    // A line without a code counts as -1, so a stray event in the record would fail the match.
    for (const engine::OrderedJson& line : lines) codes.push_back(line.value("mediationNetwork", -1));
    ASSERT_THAT(codes, ElementsAre(1, 13, 3, 11, 13));
    EXPECT_EQ(lines[0]["parameters"].dump(),
              R"({"country":"GB","ad_unit":"unit","ad_type":"Banner","placement":"top"})");
}

TEST_F(AnalyticsTest, AttributionPassesOnConversionsLinksAndProgress) {
    LaunchAndSettle();
    Texts heard;
    // Subscribed before Init, as the conversion answer follows from it and would otherwise go
    // unheard.
    subscriptions.Add(AF::OnConversionDataSuccessEvent,
                      [&](const auto&, const auto& data) { heard.push_back(data.af_status); });
    subscriptions.Add(AF::OnDeepLinkEvent, [&](const auto& kind, const auto& data) {
        heard.push_back(kind + " " + data.at("link"));
    });
    AF::Instance->Init(false, false, true);
    engine::application::ActivateDeepLink("game://a");
    Step(2);
    // Only the first is passed on; an answer of NOT_FOUND and one that cannot be parsed reach no
    // listener.
    for (const char* response : {R"({"status":"FOUND","is_deferred":true,"deepLink":{"link":"b"}})",
                                 R"({"status":"NOT_FOUND"})", "["}) {
        AF::Instance->onDeepLinking(response);
    }
    EXPECT_THAT(heard, ElementsAre("Organic", "direct game://a", "deferred b"));

    services::ProgressReports().TrackRichEvent("Puzzles_completed", {{"Completed", "3"}});
    // "odd" has no value after it and is dropped. The progress event above goes to both records,
    // attribution and analytics.
    AF::Instance->TrackRichEventFromList("list", {"a", "1", "odd"});
    EXPECT_THAT(Events("attribution"),
                ElementsAre(R"(Puzzles_completed{"Completed":"3"})", R"(list{"a":"1"})"));
    EXPECT_THAT(Events(), Contains(R"(Puzzles_completed{"Completed":"3"})"));
}

}  // namespace
