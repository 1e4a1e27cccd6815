/*
 * Tests ALM, and the rectangle beside it, against a mediation that notes its loads and views.
 * Outcomes set in the settings make the local service fail or succeed, while events raised on the
 * sdk by hand stand for answers that the service would not give by itself. Results are read from
 * three places: the state of ALM, the notes of the watched mediation, and the analytics and
 * attribution records.
 */
#include "ads/ads_test.h"
#include "ads/max_mrec.h"
#include "engine/json.h"
#include "platform/local/record_file.h"
#include "services/attribution/af.h"

namespace {

using platform::AdFormat;
using testing::ElementsAre;
using Mediation = AdsTest;

// Lines are searched as written JSON, so a text with quotes must match the writer's spacing too.
int RecordsWith(const std::string& record, const std::string& text) {
    return static_cast<int>(
        std::ranges::count_if(platform::RecordFile(record).Read(), [&](const engine::OrderedJson& line) {
            return engine::WriteJson(line).find(text) != std::string::npos;
        }));
}

TEST_F(Mediation, ARetryAfterAFailedStartSetsEverythingUpOnce) {
    SetOutcome("adMediation", "initialise", "fail");
    StartAdvertising();
    EXPECT_FALSE(ALM::Instance->IsInitialising());
    EXPECT_FALSE(ALM::Instance->CanShowInterstitial());
    EXPECT_TRUE(sdk->loadTimes.empty());

    int loads = 0;
    subscriptions.Add(ALM::OnInterstitialAdLoadedEvent, [&](const auto&) { ++loads; });
    SetOutcome("adMediation", "initialise", "normal");
    // Init is called twice in a row on purpose. If either call attached the handlers again, the
    // load or the impression below would be counted twice.
    ALM::Instance->Init();
    ALM::Instance->Init();
    Step(5);
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(ALM::Instance->ShowInterstitial());
    Step(2);
    EXPECT_EQ(RecordsWith("analytics", "ad_impression"), 1);
}

TEST_F(Mediation, TrackingFollowsConsentInTheGdprRegionAndTheOptOutElsewhere) {
    using enum platform::UserGeography;
    StartAdvertising();
    // The columns are geography, consent, doNotSell and the tracking expected. Consent and
    // doNotSell change together, so the same pair gives opposite answers in the two regions:
    // tracking equals consent under Gdpr and the reverse of doNotSell elsewhere.
    const std::tuple<platform::UserGeography, bool, bool, bool> cases[] = {{Gdpr, true, true, true},
                                                                           {Gdpr, false, false, false},
                                                                           {Other, true, true, false},
                                                                           {Other, false, false, true}};
    for (const auto& [geography, consent, doNotSell, tracking] : cases) {
        sdk->geography = geography;
        ALM::Instance->SetPrivacy(consent, std::nullopt, doNotSell);
        EXPECT_EQ(ALM::Instance->GetConsentData().tracking, tracking);
    }
}

TEST_F(Mediation, FailedLoadsAreRetriedOnGrowingDelaysThatASuccessResets) {
    SetOutcome("adMediation", "load", "no-fill");
    StartAdvertising();
    // The full-screen gaps add up to 190 s and the banner's to 183 s. The next retries would come
    // at about 254 s and 243 s, so 192 s catches exactly the gaps listed.
    Wait(192);
    EXPECT_THAT(sdk->Gaps("interstitial"), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_EQ(sdk->Gaps("video"), sdk->Gaps("interstitial"));
    EXPECT_THAT(sdk->Gaps("banner"), ElementsAre(1, 2, 4, 8, 16, 32, 60, 60));

    SetOutcome("adMediation", "load", "normal");
    // This is as long as the longest delay, so a retry that was already waiting has had its turn
    // and succeeded.
    Wait(64);
    EXPECT_TRUE(ALM::Instance->CanShowRewarded());
    SetOutcome("adMediation", "load", "fail");
    // Forgetting the earlier loads makes the two manual ones below the start of the first gap.
    sdk->loadTimes.clear();
    sdk->Load(AdFormat::Rewarded, "video");
    sdk->Load(AdFormat::Banner, "banner");
    // Second retries would come at about 6 s for the video and 3 s for the banner, so one gap each
    // is seen. Gaps of 2 and 1 show that the delays began again.
    Wait(2.5f);
    EXPECT_THAT(sdk->Gaps("video"), ElementsAre(2));
    EXPECT_THAT(sdk->Gaps("banner"), ElementsAre(1));
}

TEST_F(Mediation, ABankWaitsUntilItsLastIdIsANewOne) {
    CreateAdvertising().SetActive(true);
    // The last id repeats the first, so this bank never becomes ready. In the rewarded bank the
    // empty id is skipped, which leaves two.
    ALM::Instance->SetInterstitialId({"a", "a"});
    ALM::Instance->SetRewardedId({"b", "", "c"});
    Step(10);
    EXPECT_FALSE(ALM::Instance->ShowInterstitial());
    EXPECT_EQ(ALM::Instance->MaxRewarded(), 2);

    // With "b" marked as failed, the show has to take "c". The readiness check after it confirms
    // which unit was used up.
    sdk->Events(AdFormat::Rewarded).loadFailed.Raise("b", {});
    // Empty until the callback runs, so a missing answer differs from an answer of false.
    std::optional<bool> rewarded;
    ASSERT_TRUE(ALM::Instance->ShowRewarded([&](bool earned) { rewarded = earned; }));
    EXPECT_FALSE(sdk->IsReady(AdFormat::Rewarded, "c"));
    Wait(3.2f);
    EXPECT_FALSE(ALM::Instance->CanShowRewarded());
    TapButton("continue");
    EXPECT_EQ(rewarded, true);

    SetOutcome("adMediation", "show", "fail");
    Step(2);
    ASSERT_TRUE(ALM::Instance->ShowRewarded([&](bool earned) { rewarded = earned; }, "c"));
    Step(2);
    EXPECT_EQ(rewarded, false);
}

TEST_F(Mediation, TheBannerWithTheBestRevenueIsChosen) {
    CreateAdvertising().SetActive(true);
    ALM::Instance->SetBannerId({"a", "b"});
    Step(10);
    // The rows are the two revenues and the id expected. Equal revenues go to the later banner, 0
    // still beats -1, and when both are -1 none is chosen.
    const std::tuple<double, double, std::string> cases[] = {
        {0.002, 0.001, "a"}, {0.001, 0.001, "b"}, {0, -1, "a"}, {-1, -1, ""}};
    for (const auto& [first, second, best] : cases) {
        sdk->Events(AdFormat::Banner).loaded.Raise("a", {.revenue = first});
        sdk->Events(AdFormat::Banner).loaded.Raise("b", {.revenue = second});
        const AdStatus* chosen = ALM::Instance->GetBestBanner();
        EXPECT_EQ(chosen ? chosen->ID : "", best);
    }
}

TEST_F(Mediation, EachPaidImpressionIsRecordedOnce) {
    auto& attribution = engine::Node::Create("AF").Add<AF>();
    attribution.Init(false, false, true);
    StartAdvertising();
    ALM& mediation = *ALM::Instance;
    mediation.ShowBanner();
    MaxMRec::Instance->ShowMRec();
    mediation.ShowInterstitial();
    Step(2);
    TapButton("close");
    mediation.ShowRewarded();
    Wait(4);
    TapButton("close");

    // One impression for each of the four kinds shown above.
    EXPECT_EQ(RecordsWith("analytics", "ad_impression"), 4);
    EXPECT_EQ(RecordsWith("analytics", R"("inGameSpot":"Default")"), 4);
    // The quotes make the whole value match, not a part of a longer word.
    for (const std::string type : {"Interstitial", "Rewarded", "Banner", "MRec"}) {
        EXPECT_EQ(RecordsWith("attribution", '"' + type + '"'), 1) << type;
    }

    std::vector<double> queued;
    subscriptions.Add(ALM::OnBannerAdRevenuePaidEvent,
                      [&](const ALM::AdInfo& ad) { queued.push_back(ad.revenue); });
    // This unit was never given to ALM. One event must reach the listener, carrying the revenue
    // that ALM reports for its banners.
    sdk->Events(AdFormat::Banner).revenuePaid.Raise("stranger", {.revenue = 9});
    Step(2);
    EXPECT_THAT(queued, ElementsAre(mediation.Revenue_Banners()));
    EXPECT_GT(mediation.Revenue_Rewarded(), 0);
}

TEST_F(Mediation, TheRectangleLoadsAtLastAndCanAlwaysBeHidden) {
    SetOutcome("adMediation", "load", "fail");
    StartAdvertising();
    MaxMRec& rectangle = *MaxMRec::Instance;
    const std::string id = engine::settings::String("ads.mrecUnitId");
    rectangle.ShowMRec();
    EXPECT_FALSE(sdk->shown[id]);

    SetOutcome("adMediation", "load", "normal");
    Step(3);
    rectangle.SetOffsetFactor(2.5f);
    rectangle.ShowMRec();
    EXPECT_TRUE(sdk->shown[id]);
    // The top edge is at 649, so the rectangle ends at 899 and leaves 125 of the 1024 below it.
    EXPECT_EQ(sdk->ViewLayout(id), (engine::Rect{234, 1024 - 125 - 250, 300, 250}));

    // A failed load after the rectangle was shown must not stop it from being hidden.
    sdk->Events(AdFormat::MRec).loadFailed.Raise(id, {});
    rectangle.HideMRec();
    EXPECT_FALSE(sdk->shown[id]);
}

}  // namespace
