/*
 * Plays adverts through Ads and its neighbours over the local services, and checks what the game
 * gets back. The fixture starts the advertising and then puts counters in place of the two played
 * callbacks, so a test can tell an advert that was merely opened from one that paid. The banner is
 * judged by the last request the watched mediation received for it.
 */
#include "ads/ads.h"
#include "ads/ads_test.h"
#include "ads/chart_boost_assistant.h"
#include "ads/offerwall/tj.h"
#include "engine/application.h"
#include "progress/adverts.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"

namespace {

class Facade : public AdsTest {
protected:
    Facade() {
        StartAdvertising();
        Ads::instance->videoAdPlayed = [this] { ++videos; };
        Ads::instance->interstitialAdPlayed = [this] { ++interstitials; };
    }

    void BeatFirstPuzzle() {
        using namespace PlayerProgress;
        RarurizPuzzleStatus[FirstSection] = StatusComplete;
    }

    // The steps let the rule notice what the test has just changed. A banner that was never
    // created reads as hidden, since the map makes a missing entry false.
    bool BannerShows() {
        Step(3);
        return sdk->shown["banner"];
    }

    int videos = 0;
    int interstitials = 0;
};

TEST_F(Facade, ARewardedVideoPaysOnceWhenItCloses) {
    ASSERT_TRUE(Ads::instance->ShowAVideoAd());
    // The first video is still open, so a second is refused.
    EXPECT_FALSE(Ads::instance->ShowAVideoAd());
    Wait(5);
    // Time alone pays nothing: the count moves after the button is tapped.
    EXPECT_EQ(videos, 0);
    TapButton("continue");
    Wait(5);
    EXPECT_EQ(videos, 1);
    EXPECT_TRUE(Ads::instance->IsAVideoAdAvailable());
}

TEST_F(Facade, ARefusedOrFailedAdvertLeavesTheGamePlayable) {
    engine::device::SetInternetReachability(engine::Reachability::NotReachable);
    EXPECT_FALSE(Ads::instance->ShowAVideoAd());
    bool refused = false;
    // Without a network the second callback is the one that must run.
    Ads::instance->StartRoutine(ChartBoostAssistant::instance->ShowCBInterstitialAfterSmallDelay(
        Ads::instance->interstitialAdPlayed, [&] { refused = true; }));
    Wait(1);
    EXPECT_TRUE(refused);
    EXPECT_EQ(videos + interstitials, 0);

    engine::device::SetInternetReachability(engine::Reachability::ViaLocalAreaNetwork);
    SetOutcome("adMediation", "show", "fail");
    // A show that fails still counts as started and still runs the played action, so a game
    // waiting on that action goes on.
    EXPECT_TRUE(Ads::instance->ShowAnInterstitialAd());
    Step(3);
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(engine::ui::IsModalShown());
    EXPECT_TRUE(Ads::instance->IsAnInterstitialAdAvailable());
}

TEST_F(Facade, TheDelayedInterstitialKeepsItsAction) {
    int delayed = 0;
    Ads::instance->StartRoutine(
        ChartBoostAssistant::instance->ShowCBInterstitialAfterSmallDelay([&] { ++delayed; }));
    // Nothing is open after 0.7 s and the page is there at 0.9 s, which brackets the delay.
    Wait(0.7f);
    EXPECT_FALSE(engine::ui::IsModalShown());
    Wait(0.2f);
    TapButton("close");
    Step(2);
    ChartBoostAssistant::instance->NewShowInterstitial();
    EXPECT_EQ(PlayerProgress::suppressbanners, 1);
    Step(2);
    TapButton("close");
    // NewShowInterstitial was given no action, so a count of 2 means that the earlier one ran
    // again, in place of the default counter.
    EXPECT_EQ(delayed, 2);
    EXPECT_EQ(interstitials, 0);
}

TEST_F(Facade, TheBannerFollowsTheRule) {
    EXPECT_FALSE(BannerShows());
    BeatFirstPuzzle();
    EXPECT_TRUE(BannerShows());

    // A flag of 1 hides the banner and a flag of 2 does not, so the rule cannot be a plain test
    // for non-zero.
    for (int* flag : {&PlayerProgress::NoAdverts, &PlayerProgress::suppressbanners}) {
        *flag = 1;
        EXPECT_FALSE(BannerShows());
        *flag = 2;
        EXPECT_TRUE(BannerShows());
    }

    const std::function<bool()> pages[] = {[] { return Ads::instance->ShowAnInterstitialAd(); },
                                           [] { return Ads::instance->ShowAVideoAd(); },
                                           [] { return TJ::Instance->ShowPlacement("offerwall"); }};
    for (const auto& open : pages) {
        ASSERT_TRUE(open());
        Wait(3.2f);
        EXPECT_FALSE(BannerShows());
        TapButton("close");
        EXPECT_TRUE(BannerShows());
    }
}

TEST_F(Facade, AShowingBannerThatFailsComesBack) {
    BeatFirstPuzzle();
    ASSERT_TRUE(BannerShows());
    sdk->Events(platform::AdFormat::Banner).loadFailed.Raise("banner", {});
    Wait(1.2f);
    // One load came from the start and one from the retry, which falls within the 1.2 s.
    EXPECT_EQ(sdk->loadTimes["banner"].size(), 2u);
    EXPECT_TRUE(BannerShows());
}

}  // namespace
