/*
 * Drives the pages that surround a puzzle: paying for a hint or a quick start, unlocking a
 * section, and the result shown when a section is beaten. Each test opens a puzzle, sets the
 * balance or the flags that decide the outcome, opens a page by its id and presses its buttons.
 * What follows is read from the page now showing and from the player's saved progress. The last
 * two tests launch the game once per screen size, because the size decides which result box fits.
 */
#include "ads/max_mrec.h"
#include "data/pack_state.h"
#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "engine/ui/canvas.h"
#include "game/example.h"
#include "game/main.h"
#include "play/info.h"
#include "popups/popup_test.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/diary.h"
#include "progress/hints.h"
#include "progress/locks.h"
#include "toolkit/drawing/sprite.h"

namespace popup_test {
namespace {

namespace progress = PlayerProgress;
using PuzzlePages = GameTest;

// Pays for the same hint twice, first with exactly its price in coins and then with an advert on
// an empty balance.
TEST_F(PuzzlePages, AHintCostsItsPriceOrAnAdvertThatLeavesNoIntentBehind) {
    Play([](Driver& game) {
        StartPuzzle(game);
        // A free reveal would bypass both ways of paying.
        progress::revealletterisfree = false;
        info.RevealCoinorAd->SetTextureIndex(Info::kPayWithCoins);
        progress::SetCoins(progress::getcostperreveal());
        Open(game, USE_SHOW_A_LETTER);
        Press(game, 1);
        EXPECT_EQ(Showing(), NONE);
        EXPECT_EQ(progress::Coins, 0);
        EXPECT_EQ(progress::ShowHintPopup, 1);

        game.Wait(1);
        Open(game, USE_SHOW_A_LETTER);
        // The button's picture also selects how the press pays, so it is set after the page opens
        // and just before the press.
        info.RevealCoinorAd->SetTextureIndex(Info::kPayWithAdvert);
        Press(game, 1);
        game.WaitUntil(engine::ui::IsModalShown, "the advert");
        // The advert is shown for the hint, so the flag of the reward screen's advert must stay
        // clear.
        EXPECT_FALSE(advertIntent.rewardscreenrewardedad);
        Dismiss(game);
        // With 0 coins at the start, a charge on top of the advert would push the balance below
        // zero.
        EXPECT_GE(progress::Coins, 0);
        EXPECT_FALSE(advertIntent.hintforad);
    });
}

TEST_F(PuzzlePages, TheQuickStartIsFreeOnceThenCostsCoinsOrAVideo) {
    Play([](Driver& game) {
        StartPuzzle(game);
        const int price = progress::getcostperquickstart();
        // One coin short, so the first use can only go through because it is free.
        progress::SetCoins(price - 1);
        Open(game, QUICKSTART);
        TapWhenShown(game, popup.quickstartFreeButton);
        EXPECT_FALSE(progress::AllowFreeQuickStart());
        game.Wait(3);
        Dismiss(game);

        // Set again so that the check after the video, for exactly price - 1, doesn't depend on
        // what the free use did to the balance.
        progress::SetCoins(price - 1);
        Open(game, QUICKSTART);
        TapWhenShown(game, popup.quickstartCoinsCostSmallButton);
        EXPECT_EQ(Showing(), NOT_ENOUGH_COINS);
        game.Back();
        ASSERT_EQ(Showing(), QUICKSTART);
        TapWhenShown(game, popup.quickstartAdvertSmallButton);
        EXPECT_TRUE(engine::ui::IsModalShown());
        Dismiss(game);
        EXPECT_EQ(progress::Coins, price - 1);

        progress::SetCoins(price);
        Open(game, QUICKSTART);
        // Once the coins suffice, the advert is no longer offered and the other coin button,
        // without Small in its name, takes the payment.
        EXPECT_TRUE(popup.quickstartAdvertSmallButton->hidden());
        TapWhenShown(game, popup.quickstartCoinsCostButton);
        EXPECT_EQ(progress::Coins, 0);
    });
}

TEST_F(PuzzlePages, ALockedSectionOpensOnceTheTokensAreThere) {
    Play([](Driver& game) {
        StartPuzzle(game);
        constexpr int kSection = 100;
        ASSERT_TRUE(progress::IsThisPuzzleLocked(kSection));
        // The locked page takes the section it is about from here, so this must be set before it
        // opens.
        playState.validGrids[0] = kSection;
        progress::SetTokens(0);
        Open(game, SECTION_LOCKED);
        EXPECT_TRUE(popup.popupButton[2]->hidden());
        // The same button does two things: without the tokens it leads to the store, and with them
        // it unlocks the section.
        Press(game, 1);
        EXPECT_EQ(Showing(), STORE_TOKENS);
        game.Back();

        progress::SetTokens(TextDataCreator::getTokenCost(kSection));
        // The page is still up from before the visit to the store and has to notice the new
        // balance by itself within two steps.
        game.Step(2);
        EXPECT_FALSE(popup.popupButton[2]->hidden());
        Press(game, 1);
        EXPECT_FALSE(progress::IsThisPuzzleLocked(kSection));
        EXPECT_EQ(progress::Tokens, 0);
    });
}

// The first and last cases share a screen and differ only in the adverts, while the middle two
// differ in shape. Width over height is 0.75 and about 0.46 where the small panel is expected, and
// about 0.56 where it is not.
TEST_F(PuzzlePages, TheSmallResultNeedsAnAdvertAndRoomForIt) {
    struct Case {
        int width, height;
        bool noAdverts;
        popupid expected;
    };
    for (const Case& screen :
         {Case{768, 1024, false, THEMED_SECTION_BEATEN_SMALL_PANEL},
          Case{450, 975, false, THEMED_SECTION_BEATEN_SMALL_PANEL},
          Case{540, 960, false, THEMED_SECTION_BEATEN}, Case{768, 1024, true, THEMED_SECTION_BEATEN}}) {
        options.width = screen.width;
        options.height = screen.height;
        Play([&](Driver& game) {
            StartPuzzle(game);
            // Without this, the full result on 540 by 960 could come from a missing advert instead
            // of from a lack of room.
            ASSERT_TRUE(MaxMRec::Instance->mrecLoaded);
            progress::NoAdverts = screen.noAdverts;
            const int solvedToday = progress::GetDiaryDailyStatus(engine::Now());
            Popup::ShowThemedSectionComplete();
            game.Wait(2);
            EXPECT_EQ(Showing(), screen.expected);
            // The diary must count the section once, whichever panel is shown.
            EXPECT_EQ(progress::GetDiaryDailyStatus(engine::Now()), solvedToday + 1);
        });
    }
}

// The short box leaves room below it for the medium rectangle, so its Continue button must stay inside it.
TEST_F(PuzzlePages, TheShortBoxHoldsItsContinueButton) {
    for (const auto& [width, height] : {std::pair{768, 1024}, {450, 975}}) {
        options.width = width;
        options.height = height;
        Play([](Driver& game) {
            StartPuzzle(game);
            for (const popupid page : {THEMED_SECTION_BEATEN_SMALL_PANEL, SHOW_SECTION_REWARD_SMALL_PANEL,
                                       CROSSWORD_CLIMBER_SECTION_BEATEN}) {
                Open(game, page);
                const NuiButton* button = popup.popupButton[0];
                // The rectangles are measured once the button takes touches, so that it is checked
                // as the player will use it.
                game.WaitUntil([&] { return button->touchable(); }, button->id());
                const auto box = SpriteExtensions::GetShownRect(popup.popupbackground->sprites());
                const auto plate = SpriteExtensions::GetShownRect(button->sprites());
                // Either rectangle may be empty, and the lines below read both.
                ASSERT_TRUE(box && plate) << static_cast<int>(page);
                EXPECT_GT(plate->y, box->y) << static_cast<int>(page);
                EXPECT_GT(plate->x, box->x) << static_cast<int>(page);
                EXPECT_LT(plate->x + plate->width, box->x + box->width) << static_cast<int>(page);
                Dismiss(game);
                game.Wait(1);
            }
        });
    }
}

}  // namespace
}  // namespace popup_test
