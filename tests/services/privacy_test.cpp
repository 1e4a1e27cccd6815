/*
 * Runs the consent flow against served locations and configurations and checks the resulting
 * state, pages and saved record. LaunchWith serves both answers and launches; Begin starts one of
 * the flow's routines and sets done when its callback runs; a click on a page then gives the
 * answer. The record lives in the preferences and the cached configuration in a file, and both
 * survive Quit, so a test restarts to see what was kept and clears the preferences for a new
 * player.
 */
#include "engine/files.h"
#include "engine/prefs.h"
#include "harness/file_text.h"
#include "services/privacy/consent_popups.h"
#include "services/privacy/privacy_flow.h"
#include "services/services_test.h"

using engine::Json;
using testing::ElementsAre;
using enum TargetedAdsConsentState;

namespace {

constexpr const char* kRecordKey = "Modules.VornSave.Common.Modules.PrivacyFlow.1";

class PrivacyTest : public ServicesTest {
protected:
    static PrivacyFlow& flow() { return *PrivacyFlow::Instance; }
    static std::string CachePath() { return engine::PersistentFolder() + "/PrivacyFlow.json"; }

    // Returns once both downloads have been applied.
    void LaunchWith(const std::string& location, const std::string& config = R"({"version": "1.0"})") {
        server.Serve("/where/", location);
        server.Serve("/PrivacyFlow.json", config);
        // The server's list keeps the requests of earlier launches, so the wait is for two more
        // than before.
        const std::size_t earlier = server.requests().size();
        Launch({{"privacy", {{"configUrl", server.Url()}, {"countryLookupUrl", server.Url("/where")}}}});
        ASSERT_TRUE(StepUntil([&] { return server.requests().size() == earlier + 2; }));
        // A request that has arrived is not yet an answer applied, which takes this further wait.
        Wait(1);
    }

    static std::string In(const char* code, const char* region = "") {
        return Json{{"country", {{"code", code}, {"region", region}}}}.dump();
    }

    // The routine runs to its first pause within this call: done may already be true on return
    // when nothing is asked, which the tests rely on.
    void Begin(engine::Routine (PrivacyFlow::*routine)(PrivacyFlow::Callback)) {
        done = false;
        flow().StartRoutine((flow().*routine)([this] { done = true; }));
    }

    bool done = false;
};

TEST(ConsentVersions, OnlyAGreaterOneOfTheSameMajorIsNewer) {
    // Parts compare as numbers, so 1.10 is above 1.2, and an extra part counts, so 1.2.0 is too.
    // Up to four parts are read.
    for (const char* version : {"1.10", "1.2.0", "1.3.0.1"})
        EXPECT_TRUE(consent::IsNewerVersion(version, "1.2")) << version;
    // Equal, lower or of another major, or malformed: a missing minor part, text, a negative, five
    // parts, or a number too large.
    for (const char* version :
         {"1.2", "1.1.9", "2.0", "1", "", "1.x", "1.3.-1", "1.3.0.0.0", "1.99999999999"}) {
        EXPECT_FALSE(consent::IsNewerVersion(version, "1.2")) << version;
    }
}

TEST_F(PrivacyTest, TheLocationDecidesTheStateAndTheSetting) {
    // Codes and regions match in either case. CA exposes the setting in US but not in NZ, and an
    // empty or absent code leaves the state unknown.
    const struct {
        std::string location;
        TargetedAdsConsentState state;
        bool exposed;
    } cases[] = {
        {R"({"country": {"code": "gb"}})", ApplicableButNotDetermined, true},
        {In("US", "ca"), NotApplicable, true},
        {In("US", "NY"), NotApplicable, false},
        {In("NZ", "CA"), NotApplicable, false},
        {In(""), Unknown, false},
        {"{}", Unknown, false},
    };
    for (const auto& [location, state, exposed] : cases) {
        engine::prefs::DeleteAll();
        LaunchWith(location);
        EXPECT_EQ(flow().ConsentState(), state) << location;
        EXPECT_EQ(flow().TargetedAdsSettingIsExposed, exposed) << location;
        EXPECT_EQ(flow().TargetedAdsSettingState(), state == NotApplicable) << location;
        Quit();
    }
}

TEST_F(PrivacyTest, AChoiceSurvivesARestartAndAMove) {
    LaunchWith(In("US", "CA"));
    Begin(&PrivacyFlow::OnRevoke);
    Click("keep");
    EXPECT_TRUE(done);
    EXPECT_EQ(flow().ConsentState(), NotApplicable);
    Begin(&PrivacyFlow::OnRevoke);
    Click("revoke");
    EXPECT_THAT(Events(), ElementsAre(R"(PrivacyFlow{"RevokePopup_Button":"Keep"})",
                                      R"(PrivacyFlow{"RevokePopup_Button":"Revoke"})"));

    Quit();
    // NZ alone would not expose the setting, as the table above shows; the earlier choice keeps it
    // exposed.
    LaunchWith(In("NZ"));
    EXPECT_TRUE(flow().TargetedAdsSettingIsExposed);
    // 400 is ConsentDenied. Two launches make two sessions, and both showings count, the one
    // answered with "keep" too.
    EXPECT_EQ(engine::prefs::GetString(kRecordKey),
              R"({"accepted":false,"consentState":400,"sessionCount":2,"popupShowCounts":{"revoke":2}})");
    Begin(&PrivacyFlow::TargetedAdsConsentGiven);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done && flow().TargetedAdsSettingState());
}

TEST_F(PrivacyTest, AFirstLaunchAsksNothingAndOffersTheSetting) {
    LaunchAndSettle();
    Begin(&PrivacyFlow::OnStart);
    EXPECT_TRUE(done);
    EXPECT_FALSE(engine::ui::IsModalShown());
    EXPECT_TRUE(flow().TargetedAdsSettingIsExposed);
}

TEST_F(PrivacyTest, OnlyANewerDownloadReplacesTheCachedConfiguration) {
    // The double space proves that the cache holds the download as it came, since writing it anew
    // from parsed data would lose it.
    const std::string good = R"({"version": "1.6",  "optInCountries": ["NZ"]})";
    LaunchWith(In("NZ"), good);
    EXPECT_EQ(flow().ConsentState(), ApplicableButNotDetermined);
    // Another major, the same version, a newer one with a value of the wrong type, and no JSON at
    // all: none may touch the configuration or its cache.
    for (const char* bad : {R"({"version": "2.0"})", R"({"version": "1.6"})",
                            R"({"version": "1.7", "killSwitch": []})", "<html>"}) {
        Quit();
        LaunchWith(In("NZ"), bad);
        EXPECT_EQ(flow().ConfigVersion(), "1.6") << bad;
        EXPECT_EQ(FileText(CachePath()), good) << bad;
    }
    // The two that cannot be read are warned of, not errors of the game's.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>());
}

TEST_F(PrivacyTest, TheCacheServesOnlyWhenItCanBeReadAndIsNewer) {
    const std::pair<const char*, const char*> caches[] = {
        {R"({"version": "1.6"})", "1.6"}, {"<html>", "1.0"}, {R"({"version": "2.0"})", "1.0"}};
    for (const auto& [cache, version] : caches) {
        engine::ReplaceFile(CachePath(), cache);
        LaunchWith(In("NZ"));
        EXPECT_EQ(flow().ConfigVersion(), version) << cache;
        Quit();
    }
    // The unreadable cache is warned of, not an error of the game's.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>());
}

TEST_F(PrivacyTest, TheDownloadsOutliveTheBootSceneWhileOffline) {
    // Offline at launch, the downloads stay pending and begin once the network is back, after the
    // launch has settled.
    engine::device::SetInternetReachability(engine::Reachability::NotReachable);
    LaunchAndSettle();
    EXPECT_EQ(flow().CountryCode, std::nullopt);
    engine::device::SetInternetReachability(engine::Reachability::ViaLocalAreaNetwork);
    Step(5);
    EXPECT_EQ(flow().CountryCode, "GB");
}

TEST_F(PrivacyTest, TheRecordIsLoadedWhenADownloadLiftsTheKillSwitch) {
    engine::prefs::SetString(kRecordKey, R"({"consentState":300,"sessionCount":4})");
    engine::ReplaceFile(CachePath(), R"({"version": "1.1", "killSwitch": true})");
    // Serves version 1.0, which is not newer than the cached 1.1, so the kill switch stays on:
    // nothing is asked and the record is not read.
    LaunchWith(In("GB"));
    Begin(&PrivacyFlow::OnRevoke);
    EXPECT_TRUE(done);
    EXPECT_EQ(flow().ConsentState(), Unknown);

    Quit();
    LaunchWith(In("GB"), R"({"version": "1.2", "optInCountries": ["GB"]})");
    EXPECT_EQ(flow().ConsentState(), ConsentGiven);
    // 4 + 1: the launch under the kill switch was not counted.
    EXPECT_EQ(Json::parse(engine::prefs::GetString(kRecordKey))["sessionCount"], 5);
}

TEST_F(PrivacyTest, AnUnreadableRecordGivesTheDefaults) {
    engine::prefs::SetString(kRecordKey, "{broken");
    LaunchAndSettle();
    TakeErrors();
    EXPECT_EQ(flow().ConsentState(), ApplicableButNotDetermined);
}

TEST_F(PrivacyTest, LimitsCountSessionsChancesAndShowings) {
    // The entry under the game's own id wins over the one that turns the popup off. Session 1
    // shows it at chances 1 and 3, session 2 is passed over, and session 3 shows it once and
    // reaches the maximum of 3, which gives "x-x --- x-- ".
    const std::string config = R"({"version": "1.1", "revokePopupConfig": {"id": "r", "google": {
        "": {"on": false},
        "com.lumbrel.zevk": {"interSessionFrequency": 2, "intraSessionFrequency": 2, "maxShowCount": 3}}}})";
    std::string shown;
    for (int session = 1; session <= 3; ++session) {
        LaunchWith(In("NZ"), config);
        for (int chance = 1; chance <= 3; ++chance) {
            Begin(&PrivacyFlow::OnRevoke);
            shown += done ? '-' : 'x';
            if (!done) Click("revoke");
            EXPECT_EQ(flow().ConsentState(), ConsentDenied);
        }
        shown += ' ';
        Quit();
    }
    EXPECT_EQ(shown, "x-x --- x-- ");
}

TEST_F(PrivacyTest, MissingTextsComeFromTheShippedConfigurationAndTheCallbackAlwaysRuns) {
    LaunchWith(
        In("NZ"),
        R"({"version": "1.1", "revokePopupConfig": {"localisations": {"english": {"strings": ["Sure?"]}}}})");
    const TargetedAdsConsentState before = flow().ConsentState();
    Begin(&PrivacyFlow::OnRevoke);
    // The download has one string, so the first text is its own and the fourth comes from the
    // shipped configuration.
    const auto& texts = flow().popup(ConsentPage::Revoke).textItems;
    EXPECT_EQ(texts[0]->text, "Sure?");
    EXPECT_EQ(texts[3]->text, "Turn them off");
    Step(2);
    // Leaving by the back key is no answer: the callback runs but the state stays.
    PressBack();
    Step(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(flow().ConsentState(), before);
}

TEST_F(PrivacyTest, TheFullFlowsShowThePageThatTheLocationCallsFor) {
    LaunchWith(In("NZ"));
    Begin(&PrivacyFlow::DefaultOnStart);
    Wait(1);
    Screenshot("consent_policy");
    Click("accept");
    Begin(&PrivacyFlow::DefaultOnStart);
    Wait(1);
    EXPECT_TRUE(done);

    Quit();
    // Without this the GB launch would carry on with the record of the NZ player.
    engine::prefs::DeleteAll();
    LaunchWith(In("GB"));
    Begin(&PrivacyFlow::DefaultOnStart);
    Wait(1);
    Screenshot("consent_combined");
    Click("privacyPolicy");
    Screenshot("consent_notice");
    Click("close");
    Click("decline");
    Begin(&PrivacyFlow::DefaultOnView);
    Step();
    Screenshot("consent_view");
    Click("allow");
    EXPECT_EQ(flow().ConsentState(), ConsentGiven);
    EXPECT_THAT(Events(), ElementsAre(R"(PrivacyFlow{"PPPopup_Button":"Accept"})",
                                      R"(PrivacyFlow{"PPTAPopup_Button":"PrivacyPolicy"})",
                                      R"(PrivacyFlow{"PPTAPopup_Button":"1-Decline"})",
                                      R"(PrivacyFlow{"ViewPopup_Button":"1-Allow"})"));
    Begin(&PrivacyFlow::OnRevoke);
    Step();
    Screenshot("consent_revoke");
}

TEST_F(PrivacyTest, AnIgnoredLocationIsNeverAsked) {
    // GB is on both lists, and being ignored wins, here also for a region within it.
    LaunchWith(In("GB", "SCT"),
               R"({"version": "1.1", "optInCountries": ["GB"], "ignoredLocations": {"GB": ""}})");
    Begin(&PrivacyFlow::DefaultOnStart);
    EXPECT_TRUE(done && flow().HasDoneOnStart);
}

TEST_F(PrivacyTest, OnlyWebAddressesAreOpened) {
    // The version must be above the shipped one, or the download and its addresses would be passed
    // over.
    LaunchWith(
        In("NZ"),
        R"({"version": "1.1", "privacyPolicyUrl": "file:///etc/passwd", "termsAndConditionsUrl": "https://example.org/t"})");
    Texts opened;
    engine::application::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    flow().ShowPrivacyPolicy();
    flow().ShowTermsAndConditions();
    EXPECT_THAT(opened, ElementsAre("https://example.org/t"));
}

}  // namespace

TEST_F(PrivacyTest, EachKindOfLocationKeepsItsAnswerAcrossARestart) {
    const struct {
        std::string location;
        engine::Routine (PrivacyFlow::*ask)(PrivacyFlow::Callback);
        std::string answer;
        TargetedAdsConsentState kept;
    } cases[] = {
        {In("GB"), &PrivacyFlow::DefaultOnStart, "allow", ConsentGiven},
        {In("US", "CA"), &PrivacyFlow::OnRevoke, "revoke", ConsentDenied},
        {In("NZ"), &PrivacyFlow::DefaultOnStart, "accept", NotApplicable},
    };
    for (const auto& [location, ask, answer, kept] : cases) {
        engine::prefs::DeleteAll();
        LaunchWith(location);
        Begin(ask);
        Wait(1);
        ASSERT_FALSE(done) << location;
        Click(answer);
        EXPECT_TRUE(done) << location;

        Quit();
        LaunchWith(location);
        EXPECT_EQ(flow().ConsentState(), kept) << location;
        // The setting is on unless consent was denied, so an accepted policy in NZ leaves it on.
        EXPECT_EQ(flow().TargetedAdsSettingState(), kept != ConsentDenied) << location;
        Begin(&PrivacyFlow::DefaultOnStart);
        Wait(1);
        EXPECT_TRUE(done && !engine::ui::IsModalShown()) << location;
        Quit();
    }
}
