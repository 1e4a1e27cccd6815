// The store, its sales and offers, and the pages that hand the screen to adverts.
#include "engine/clock.h"
#include "engine/date_time.h"
#include "engine/ui/canvas.h"
#include "game/offer_nudges.h"
#include "popups/meta_test.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/getters.h"
#include "progress/offers.h"
#include "services/more_games/more_games.h"

namespace popup_test {
namespace {

class Store : public GameTest {};

// Starts from an open puzzle and switches to the map, where the sale and the bundles are expected
// to appear.
void GoToMap(Driver& game) {
    StartPuzzle(game);
    Grid::SetMapMode();
}

// Waits for the page that an advert or another service lays over the game, then closes it. The
// assertion ends only this helper, so a calling test still runs on after a failure here.
void CloseOutsidePage(Driver& game) {
    game.Wait(4);
    ASSERT_TRUE(engine::ui::IsModalShown());
    game.Press("close");
    game.Wait(1);
}

// The allowance is cut to a single video a day, so the second request for coins must be refused
// with its own page.
TEST_F(Store, PacksGiveNothingWhileVideosPayUpToTheDaysAllowance) {
    UseConfig("MaxWatchableAdvertsForFreeCoinsPerDay", "1");
    Play([](Driver& game) {
        StartPuzzle(game);
        progress::SetCoins(0);
        progress::SetTokens(50);
        Open(game, STORE_COINS);
        // Pressing a pack only starts a purchase and must not add coins by itself. The exact
        // totals at the end would show it if it did.
        TapWhenShown(game, popup.storeboxButton[0]);
        TapWhenShown(game, popup.watchadvertButton);
        CloseOutsidePage(game);
        TapWhenShown(game, popup.watchadvertButton);
        EXPECT_EQ(Showing(), USED_UP_FREECOIN_ADS);
        Dismiss(game);

        Open(game, STORE_TOKENS);
        TapWhenShown(game, popup.storeboxButton[6]);
        TapWhenShown(game, popup.watchadvertButton);
        CloseOutsidePage(game);
        TapWhenShown(game, popup.freetokensButton);
        CloseOutsidePage(game);
        // Exactly one award: neither the pack nor the refused second video has added to it. The
        // token page adds 2 to the 50 it started with.
        EXPECT_EQ(progress::Coins, progress::NumFreeCoinsAwardedForWatchingAd);
        EXPECT_EQ(progress::Tokens, 52);
    });
}

// Both counters start 2 above what is needed, so one more video takes them to 3 above. A check for
// the exact number would never be met again, so the payment has to come at the need or anywhere
// beyond it, and it must set the counter back to 0.
TEST_F(Store, AVideoPaysThoughTheSavedCountIsAlreadyPastTheNeed) {
    Play([](Driver& game) {
        StartPuzzle(game);
        progress::SetCoins(0);
        progress::SetTokens(0);
        progress::SetAdvertsFreeCoinsWatchedCount(progress::AdvertsNeededToGetACoin + 2);
        progress::SetAdvertsWatchedCount(progress::AdvertsNeededToGetAToken + 2);
        for (const popupid store : {STORE_COINS, STORE_TOKENS}) {
            Open(game, store);
            TapWhenShown(game, popup.watchadvertButton);
            CloseOutsidePage(game);
            Dismiss(game);
        }
        EXPECT_EQ(progress::Coins, progress::NumFreeCoinsAwardedForWatchingAd);
        EXPECT_EQ(progress::Tokens, 2);
        EXPECT_EQ(progress::AdvertsFreeCoinsWatchedCount, 0);
        EXPECT_EQ(progress::AdvertsWatchedCount, 0);
    });
}

// The first pass turns an empty balance into the gift and closes the page. The second gets nothing
// more and is sent to the store, so the balance is the same after both.
TEST_F(Store, OnlyTheFirstShortageOfCoinsBringsAGift) {
    Play([](Driver& game) {
        StartPuzzle(game);
        progress::SetCoins(0);
        for (const popupid next : {NONE, STORE_COINS}) {
            Open(game, NOT_ENOUGH_COINS);
            Press(game, 0);
            EXPECT_EQ(Showing(), next);
            EXPECT_EQ(progress::Coins, progress::GiftCoins);
        }
    });
}

// Launches on the evening of the sale's last day, which must still count as part of the sale, and
// again the next morning, when it must be over.
TEST_F(Store, ASaleIsAnnouncedCountsDownAndIsOverAtTheNextLaunch) {
    for (const auto& [key, value] : {std::pair{"SaleOn", "1"},
                                     {"SaleStartDate", "20261201"},
                                     {"SaleEndDate", "20261231"},
                                     {"CoinsExtra", "20"},
                                     {"TokensExtra", "0"}})
        UseConfig(key, value);
    options.clock = {2026, 12, 31, 22};
    Play([](Driver& game) {
        GoToMap(game);
        SettleOnMap(game);
        EXPECT_EQ(progress::salepromotiontimer, 0);
        // With no time to wait, the announcement is due at once.
        progress::salepromotionthreshold = 0;
        AwaitPopup(game, PROMOTE_THE_SALE);
        // An hour is left until midnight, and the steps that follow use up a little more than a
        // second of it. The text therefore shows that the sale runs to the end of its last day and
        // not to the start of it.
        engine::SimulateWallClock({2026, 12, 31, 23});
        game.Step(90);
        EXPECT_EQ(popup.popuptext3->text(), "00:59:58");
        Press(game, 0);
        // Only the coins carry an extra in this sale, so the label with index 0 shows and the one
        // with index 1 stays hidden.
        EXPECT_FALSE(popup.saleLabelPicture[0]->hidden());
        EXPECT_TRUE(popup.saleLabelPicture[1]->hidden());
        Press(game, 0);
        EXPECT_TRUE(popup.storebuybuttonText[2]->text().starts_with("1200 "));
        Dismiss(game);
        // Gives the announcement time to come back, which it must not do once it has been seen.
        game.Wait(2);
        EXPECT_EQ(Showing(), NONE);
    });
    options.clock = {2027, 1, 1, 9};
    Play([](Driver&) { EXPECT_FALSE(Example::IsSaleRunning()); });
}

// The offer lasts 60 minutes and starts soon after 23:30, so it ends soon after 00:30 in the new
// year. At 00:10 about 20 minutes must be left, and at 00:32 it must be over. An end worked out
// within one day or one year would fail here.
TEST_F(Store, AnOfferRunsOverNewYearAndEndsWithAWayOut) {
    for (const auto& [key, value] : {std::pair{"SpecialOffer1Available", "1"},
                                     {"SpecialOffer1CompletedPuzzles", "0"},
                                     {"SpecialOffer1LowCoinsThreshold", "10"},
                                     {"SpecialOffer1TimeOnOffer", "60"},
                                     {"SpecialOffer1DaysBetween", "99999"}})
        UseConfig(key, value);
    options.clock = {2026, 12, 31, 23, 30};
    Play([](Driver& game) {
        StartPuzzle(game);
        // Exactly the threshold, which must already count as low.
        progress::SetCoins(10);
        game.Wait(1);
        // The conditions are met, but nothing may come up over the puzzle. The offer waits for the
        // map.
        EXPECT_EQ(Showing(), NONE);
        Grid::SetMapMode();
        AwaitPopup(game, PROMOTE_SPECIALOFFER1);
        EXPECT_TRUE(popup.xButton->hidden());

        engine::SimulateWallClock({2027, 1, 1, 0, 10});
        game.Step(3);
        EXPECT_TRUE(popup.popuptext3->text().starts_with("00:2")) << popup.popuptext3->text();
        engine::SimulateWallClock({2027, 1, 1, 0, 32});
        game.Step(3);
        EXPECT_FALSE(Example::IsSpecialOfferRunning());
        // While the offer runs, the page has no X button. When time is up the roles change: the
        // first button goes and the X button appears, so the player is never left without a way
        // out.
        EXPECT_TRUE(popup.popupButton[0]->hidden());
        TapWhenShown(game, popup.xButton);
        EXPECT_NE(Showing(), PROMOTE_SPECIALOFFER1);
    });
}

// The stored date lies a year ahead, as if the clock had been set forward when the offer was made.
// Left as it is, it would hold back the next offer for a year, so it has to be replaced by today's
// date and the wait counted from there.
TEST_F(Store, AnOfferMadeUnderAClockSetForwardWaitsItsDaysFromToday) {
    for (const auto& [key, value] : {std::pair{"SpecialOffer1Available", "1"},
                                     {"SpecialOffer1CompletedPuzzles", "0"},
                                     {"SpecialOffer1LowCoinsThreshold", "10"},
                                     {"SpecialOffer1TimeOnOffer", "60"},
                                     {"SpecialOffer1DaysBetween", "2"}})
        UseConfig(key, value);
    options.clock = {2027, 3, 15, 12};
    Play([](Driver& game) {
        StartPuzzle(game);
        // Dates are stored as one number made of year, month and day, so this is 15 March 2028.
        progress::StoreSetting(progress::SpecialOffer1LastDateOffered, 20280315);
        struct Case {
            engine::DateTime day;
            bool offered;
            int lastDateOffered;
        };
        // With 2 days between offers, the 17th is still too early and the 18th is the first day on
        // which the offer returns. Only a new offer moves the stored date on from the 15th.
        for (const Case& each : {Case{{2027, 3, 15, 12}, false, 20270315},
                                 {{2027, 3, 17, 12}, false, 20270315},
                                 {{2027, 3, 18, 12}, true, 20270318}}) {
            engine::SimulateWallClock(each.day);
            progress::SetCoins(10);
            Grid::SetMapMode();
            game.Wait(1);
            EXPECT_EQ(Example::IsSpecialOfferRunning(), each.offered) << each.day.Format("yyyy-MM-dd");
            EXPECT_EQ(progress::SpecialOffer1LastDateOffered, each.lastDateOffered);
            Dismiss(game);
        }
    });
}

// Runs through rising counts of watched adverts in one launch. A bundle is due at 3, 20 and 54,
// but not at 4, 21 or 50. What the player has spent picks the kind: up to 1000 coins brings the
// one with tokens, and 1001 the one with coins.
TEST_F(Store, ABundleFollowsEveryFewInterstitials) {
    struct Case {
        int watched, spent;
        popupid page;
    };
    Play([](Driver& game) {
        GoToMap(game);
        SettleOnMap(game);
        progress::SetTokens(5);
        progress::SetCoins(999);
        for (const Case& test : {Case{3, 1000, STORE_TOKENS_AND_NOADS},
                                 {4, 0, NONE},
                                 {20, 1001, STORE_COINS_AND_NOADS},
                                 {21, 0, NONE},
                                 {50, 0, NONE},
                                 {54, 0, STORE_TOKENS_AND_NOADS}}) {
            progress::totalInterstitialsWatched = test.watched;
            progress::TotalCoinsSpent = test.spent;
            // Set again for each case, since this is what makes the game consider a bundle. The
            // counts alone don't start it.
            progress::justwatchedaninterstitial = true;
            game.Step(10);
            EXPECT_EQ(Showing(), test.page) << test.watched;
            Dismiss(game);
        }
    });
}

// Both pages must give way to the pause page, with its X button ready for use, once the outside
// page is closed.
TEST_F(Store, OutsidePagesReturnToThePageBeneath) {
    Play([](Driver& game) {
        StartPuzzle(game);
        for (const popupid page : {MORE_GAMES, SHOWING_ADVERT}) {
            Open(game, page);
            CloseOutsidePage(game);
            EXPECT_EQ(Showing(), MAIN_GAME_PAUSE);
            EXPECT_TRUE(popup.xButton->touchable());
        }
    });
}

// The pages are checked right after Open, with no wait between, because with nothing to load they
// must hand back at once.
TEST_F(Store, WithNothingToShowTheyReturnAtOnce) {
    UseSettings(R"({"local": {"adMediation": {"load": "no-fill"}}})");
    Play([](Driver& game) {
        ASSERT_FALSE(MoreGames::IsLoaded());
        for (const popupid page : {MORE_GAMES, SHOWING_ADVERT}) {
            Open(game, page);
            EXPECT_EQ(Showing(), MAIN_GAME_PAUSE);
            EXPECT_TRUE(popup.xButton->touchable());
            // Nothing took over the screen, so no hold on the banners may be left behind.
            EXPECT_EQ(progress::suppressbanners, 0);
        }
        Open(game, STORE_TOKENS);
        TapWhenShown(game, popup.watchadvertButton);
        EXPECT_EQ(Showing(), FLURRY_ADS_NOT_AVAILABLE);
    });
}

// The back key must leave the prompt up. Only the answer closes it, and the second launch checks
// that the answer was stored.
TEST_F(Store, TheRatePromptNeedsAnAnswerAndIsNotRepeated) {
    Play([](Driver& game) {
        StartPuzzle(game);
        Open(game, RATE_THIS_APP);
        BackKey(game);
        EXPECT_EQ(Showing(), RATE_THIS_APP);
        TapWhenShown(game, popup.thumbsup);
        EXPECT_EQ(Showing(), NONE);
    });
    Play([](Driver&) { EXPECT_TRUE(progress::GetNoMoreRateThisApp()); });
}

}  // namespace
}  // namespace popup_test
