/*
 * Holds the developer pages against the services they report on and operate. The first test
 * follows the status results from before the launch until the services pass, then puts an error in
 * the log; the others press buttons and look for the outcome in the page's text or in the service
 * itself. The More Games pages work through a MoreGamesDev component, which a test adds to a node
 * and gives its game.
 */
#include "engine/files.h"
#include "services/dev/more_games_dev.h"
#include "services/dev/qa.h"
#include "services/help/hsx.h"
#include "services/privacy/privacy_flow.h"
#include "services/services_test.h"

namespace {

class ServicePagesTest : public ServicesTest {
protected:
    // Runs all the tests anew, so each call sees the present state. A misspelt name gives "no such
    // test" and cannot be taken for a pass.
    static std::string ReasonOf(const std::string& test) {
        const auto results = QA::RunTests();
        const auto found = std::ranges::find(results, test, &QA::TestResult::name);
        return found == results.end() ? "no such test" : found->failureReason.value_or("PASS");
    }

    void OpenAndShoot(const std::string& page) {
        Open(page);
        Screenshot("page_" + page);
    }
};

TEST_F(ServicePagesTest, TheStatusPageGivesEachModulesFirstFault) {
    // The order of steps matters: a result gives one reason at a time, so each step clears one
    // fault to bring out the next.
    EXPECT_EQ(ReasonOf("Attribution"), "AF.Instance is null");
    Launch();
    EXPECT_EQ(ReasonOf("Attribution"), "Attribution not initialised");
    EXPECT_EQ(ReasonOf("Remote configuration"), "InitialisationState is Initialising");
    AF::Instance->Init(false, false, true);
    EXPECT_EQ(ReasonOf("Attribution"), "OnConversionDataSuccessEvent not received");
    MoreGames::Load({.gameId = "zevk"});
    // No step has run since Load, so the catalogue cannot have arrived yet.
    EXPECT_EQ(ReasonOf("More Games"), "Cross-promo config still loading");
    Wait(1);
    for (const char* test : {"Attribution", "Analytics", "Crash reports", "Remote configuration",
                             "Customer support", "More Games"}) {
        EXPECT_EQ(ReasonOf(test), "PASS") << test;
    }

    // Replaces the whole log, so the count in the reason is exactly 1.
    QA::_errorLog = {{.time = "12:00", .message = "Oops", .stackTrace = "at the start"}};
    EXPECT_EQ(ReasonOf("Error log"), "1 error captured — see error log below");
    OpenAndShoot("QA");
    EXPECT_TRUE(Find("ONE OR MORE SYSTEMS FAILING"));
    Press("Show");
    EXPECT_TRUE(Find("at the start"));
    Press("Clear");
    EXPECT_TRUE(Find("No errors logged."));
}

TEST_F(ServicePagesTest, EachModulesPageWorksItsModule) {
    // Written before the page fetches, as this file is where the 750 comes from.
    engine::ReplaceFile(engine::PersistentFolder() + "/remote_config.json", R"({"InitialCoins": 750})");
    LaunchAndSettle();
    engine::Node::Create("Trial").Add<MoreGamesDev>().gameId = "zevk";

    OpenAndShoot("Frbs");
    EXPECT_TRUE(Find("IsInitialised: True"));
    OpenAndShoot("ATT");
    EXPECT_TRUE(Find("IDFA: 0000"));
    OpenAndShoot("HSXAttachment");

    Open("FrbsRemoteConfig");
    Press("Fetch & activate");
    Step(5);
    Press("Get long");
    EXPECT_TRUE(Find("750"));
    Screenshot("page_FrbsRemoteConfig");

    OpenAndShoot("PrivacyFlow");
    Press("ConsentDenied");
    EXPECT_EQ(PrivacyFlow::Instance->ConsentState(), TargetedAdsConsentState::ConsentDenied);
    Press("ResetSaveData");
    EXPECT_TRUE(Find("saveData.consentState: Unknown"));

    OpenAndShoot("MoreGamesDev");
    Press("Load");
    EXPECT_TRUE(StepUntil(MoreGames::IsLoaded));
    OpenAndShoot("MoreGames");
    Press("Reset notification count");
    EXPECT_TRUE(Find("Notification count: 0"));

    OpenAndShoot("HSX");
    Press("Show FAQs");
    Step(2);
    EXPECT_TRUE(HSX::Instance->IsSessionActive);
}

TEST_F(ServicePagesTest, TheTrialSceneLoadsAndShowsTheCatalogue) {
    Launch();
    engine::Node& node = engine::Node::Create("Trial");
    node.Add<MoreGamesDev>().gameId = "zevk";
    node.Add<MoreGamesTest>();
    Click("french");
    // Stops the test here if the catalogue never loads, since showing it depends on that.
    ASSERT_TRUE(StepUntil(MoreGames::IsLoaded));
    Click("show");
    EXPECT_TRUE(MoreGames::IsVisible());
}

}  // namespace
