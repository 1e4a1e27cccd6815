/*
 * Exercises the offerwall from connection to tokens: TJ, the assistant that requests placements
 * for it, the credit that turns currency into tokens, and the older TJSystem. The tests act as a
 * player would, tapping an offer and closing the wall, then ask for the balance, since that answer
 * is what leads to tokens. Settings make single requests of the local service fail or stay silent.
 * Nothing connects until consent is given, so each test has to get past that step first or check
 * that it cannot.
 */
#include "ads/ads_test.h"
#include "ads/offerwall/offerwall_credit.h"
#include "ads/offerwall/tapjoy_assistant.h"
#include "ads/offerwall/tj.h"
#include "ads/offerwall/tj_system.h"

namespace {

using testing::ElementsAre;

class Offers : public AdsTest {
protected:
    // The wall may not have its content yet, so opening is tried until it works. A failed ASSERT
    // leaves this helper but not the test that called it.
    void Earn(std::string_view offer) {
        ASSERT_TRUE(StepUntil([] { return TJ::Instance->ShowPlacement("offerwall"); }));
        Step(2);
        TapButton(offer);
        TapButton("close");
    }

    // The second request is refused because the first is still waiting for its answer, which
    // arrives during the steps.
    void PollBalance() {
        ASSERT_TRUE(TJ::Instance->RequestCurrencyBalance());
        EXPECT_FALSE(TJ::Instance->RequestCurrencyBalance());
        Step(3);
    }
};

TEST_F(Offers, NothingConnectsBeforeConsentOrAfterAFailure) {
    int failures = 0;
    subscriptions.Add(TJ::OnConnectFailureEvent, [&] { ++failures; });
    SetOutcome("offerwall", "connect", "fail");
    CreateAdvertising();
    Wait(1);
    // The connection is set to fail, so a count of 0 means that it was not even tried.
    EXPECT_EQ(failures, 0);

    // Consent with both values left open still counts as an answer and lets the connection start.
    TJ::Instance->SetUserConsent(std::nullopt, std::nullopt);
    Wait(60);
    // A whole minute brings a single failure, so there is no retry within that time.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(TJ::Instance->RequestPlacement("offerwall"));
    EXPECT_FALSE(TJ::Instance->RequestCurrencyBalance());
    EXPECT_FALSE(TJ::Instance->ActionComplete("action"));
}

TEST_F(Offers, CurrencyBecomesTokensOnceWhateverHappensToTheSpend) {
    int tokens = 0;
    const auto give = [&](int amount) { tokens += amount; };
    // An optional, so that the test can build a fresh credit after the restart, as a new run of
    // the game would.
    std::optional<OfferwallCredit> credit(give);
    StartAdvertising();
    Earn("offer1");
    PollBalance();
    // A second poll would pay again if the first had left its currency open to being counted
    // twice.
    PollBalance();
    EXPECT_EQ(tokens, 1);

    SetOutcome("offerwall", "spend", "fail");
    Earn("offer2");
    PollBalance();
    PollBalance();
    // The failed spend leaves the currency with the service, yet the second poll sees it and pays
    // nothing more.
    EXPECT_EQ(tokens, 2);

    SetOutcome("offerwall", "spend", "silent");
    PollBalance();
    Earn("offer3");
    PollBalance();
    // Offer3 adds 2 tokens, although the spend before it was never answered.
    EXPECT_EQ(tokens, 4);

    Restart();
    InstallServices();
    // The credit has to exist before the advertising starts, so that it hears the first balance.
    credit.emplace(give);
    StartAdvertising();
    std::vector<int> balances;
    subscriptions.Add(TJ::OnCurrencyBalanceReceivedEvent,
                      [&](bool, const std::string&, int amount) { balances.push_back(amount); });
    PollBalance();
    PollBalance();
    // The 3 is what offer2 and offer3 brought, 1 + 2, which could not be spent before the restart.
    // It is cleared now without paying, so what has been paid must outlive the run.
    EXPECT_THAT(balances, ElementsAre(3, 0));
    EXPECT_EQ(tokens, 4);
}

TEST_F(Offers, TheAssistantKeepsToItsWaitsAndLimits) {
    engine::settings::Override(R"({"offerwall": {"placements": [
        {"name": "empty", "maxRequests": 2, "failWait": 10}, {"name": "offerwall"}]}})");
    StartAdvertising();
    // The empty placement comes first and waits 10 s between its two requests. The wall's turn
    // follows, which is why it is missing after 9 s and there after 11 s.
    Wait(9);
    EXPECT_FALSE(TJ::Instance->IsPlacementAvailable("offerwall"));
    Wait(2);
    EXPECT_TRUE(TJ::Instance->IsPlacementAvailable("offerwall"));
    // Another minute must add no requests beyond the counts below.
    Wait(60);
    const auto& placements = TapjoyAssistant::instance->placements;
    EXPECT_EQ(placements[0].requestCount, 2);
    EXPECT_EQ(placements[1].requestCount, 1);
}

TEST_F(Offers, APlacementThatCannotBeMadeDoesNotBlockLaterRequests) {
    SetOutcome("offerwall", "placement", "fail");
    StartAdvertising();
    EXPECT_FALSE(TJ::Instance->IsRequestingPlacement());
    SetOutcome("offerwall", "placement", "normal");
    // The test asks for nothing itself: the later request comes from the running objects once the
    // service works again.
    EXPECT_TRUE(StepUntil([] { return TJ::Instance->IsPlacementAvailable("offerwall"); }, 5));
}

TEST_F(Offers, ARequestIgnoresOtherPlacements) {
    SetOutcome("offerwall", "request", "silent");
    StartAdvertising();
    auto& wall = platform::Get<platform::Offerwall>();
    // The request for "offerwall" stays open because the service is silent. Neither an answer for
    // another placement nor a failure without any placement may end it.
    wall.contentReady.Raise(wall.CreatePlacement("other").get());
    wall.requestFailure.Raise(nullptr, "");
    EXPECT_EQ(TJ::Instance->PlacementBeingRequested(), "offerwall");
}

TEST_F(Offers, TheOlderSystemWorksOnlyWhenItIsStarted) {
    std::vector<std::string> closed;
    subscriptions.Add(TJSystem::onPlacementClosed, [&](const std::string& name) { closed.push_back(name); });
    StartAdvertising();
    TJSystem& older = *TJManager::system;
    // This opens and closes the wall through TJ, and the older system must not report it as its
    // own.
    Earn("offer1");
    EXPECT_FALSE(older.isDummy());
    EXPECT_FALSE(older.RequestPlacement("offerwall", {}));
    EXPECT_TRUE(closed.empty());

    // Init comes before the consent, and a request is accepted within 1.2 s of the two.
    older.Init();
    older.SetUserConsent(true, false);
    ASSERT_TRUE(StepUntil([&] { return older.RequestPlacement("offerwall", {}); }, 1.2f));
    Step();
    ASSERT_TRUE(older.ShowPlacement("offerwall", {}));
    Step(2);
    TapButton("close");
    EXPECT_THAT(closed, ElementsAre("offerwall"));
}

// A request that the service fails, or a refusal, comes of the network or of the service: the older system's
// log has each as a warning, and none as an error.
TEST_F(Offers, TheOlderSystemLogsTheServicesFailuresAsWarnings) {
    using platform::Offerwall;
    struct Case {
        const char* request;  // the local service's, which fails; none when the row raises the failure itself
        std::function<void(TJSystem&, Offerwall&)> ask;
        const char* logged;
    };
    const Case cases[] = {
        {"request", [](TJSystem& older, Offerwall&) { older.RequestPlacement("offerwall", {}); },
         "[TJ] Request failed offerwall The request failed"},
        {"balance", [](TJSystem& older, Offerwall&) { older.RequestCurrencyBalance({}); },
         "[TJ] Balance failed The request failed"},
        {"spend", [](TJSystem& older, Offerwall&) { older.SpendCurrency(1); },
         "[TJ] Spend failed The request failed"},
        {nullptr, [](TJSystem&, Offerwall& sdk) { sdk.awardFailure.Raise("No network"); },
         "[TJ] Award failed No network"},
        {nullptr, [](TJSystem&, Offerwall& sdk) { sdk.userIdRefused.Raise("Not connected"); },
         "[TJ] User id refused Not connected"},
    };
    StartAdvertising();
    // The cast is to a reference, so a system of another type throws and the test fails here.
    auto& older = dynamic_cast<CommonTJ2&>(*TJManager::system);
    older.RegisterLogHandlers();
    older.Init();
    older.SetUserConsent(true, false);
    ASSERT_TRUE(StepUntil([&] { return older.isInitialised; }, 1.2f));
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.logged);
        if (failure.request) SetOutcome("offerwall", failure.request, "fail");
        // Drops the warnings logged up to now, so that a match below belongs to this row.
        TakeWarnings();
        failure.ask(older, platform::Get<Offerwall>());
        Step(3);
        EXPECT_THAT(TakeWarnings(), testing::Contains(failure.logged));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
