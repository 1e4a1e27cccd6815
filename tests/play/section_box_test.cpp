/*
 * Drives the puzzle map with taps and checks what the player sees there: the price in a section's
 * box, purchases, the suggested puzzle, the rating prompt and the layout. A test sets balances and
 * flags through the PlayerProgress globals after launch, goes to a map with GoToMap, and opens a
 * box with OpenBoxByTap, which throws if another section was picked. The layout tests repeat their
 * run for the sizes in kScreens. They turn icons and controls into rectangles in the same screen
 * pixels, so that one overlap check serves for both.
 */
#include <utility>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "game/tutorials.h"
#include "play/play_moves.h"
#include "progress/completion.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/hints.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/remote_config.h"
#include "progress/settings.h"
#include "toolkit/drawing/sprite.h"
#include "toolkit/live_controls.h"

namespace {

using namespace PlayerProgress;
using Popup::popupid;

// The completed section belongs to RARURIZ1 whichever pack is launched. It also counts towards
// totals across packs, which the rating test below relies on.
void GoToMap(Driver& game, Packs pack) {
    Dismiss(game);
    CompletePuzzle(FirstSection, Packs::RARURIZ1);
    FrontEnd::Launch(pack);
    SettleOnMap(game);
}

// Passes over the suggested section even when it is locked. The search stops at nothing else, so
// the pack on the map must have another locked section.
int FirstLocked() {
    int section = 0;
    while (!IsThisPuzzleLocked(section) || section == grid.highlightaffordablepuzzle) ++section;
    return section;
}

TEST_F(GameTest, TheBoxSaysFreeOnlyForTheFreeDiamond) {
    Play([](Driver& game) {
        // Section 55 is finished before the map opens, so that the second half of the test has a
        // section to replay.
        CompletePuzzle(55, Packs::DAILYDIAMOND1);
        GoToMap(game, Packs::DAILYDIAMOND1);
        ASSERT_EQ(FreeNEWDailyDiamondAvailable, 1);
        OpenBoxByTap(game, FirstLocked());
        EXPECT_EQ(titles.titleboxCost->text(), "Cost: Free!");

        // A finished section is priced as a replay, from this value and not from the section's
        // token cost. One token also tests the singular in the text.
        costpertimedchallenge = 1;
        OpenBoxByTap(game, 55);
        EXPECT_EQ(titles.titleboxCost->text(), "Cost: 1 token");
    });
}

TEST_F(GameTest, ARefusedSectionGetsNoEasyStart) {
    Play([](Driver& game) {
        GoToMap(game, Packs::DAILYDIAMOND1);
        EasyFTUE = true;
        // With a free diamond left the section would cost nothing, and an empty purse could not
        // cause the refusal tested here.
        SetFreeNEWDailyDiamondAvailable(0);
        SetTokens(0);
        const int section = FirstLocked();
        OpenBoxByTap(game, section);
        game.Tap(titles.titleboxtickButton);
        AwaitPopup(game, popupid::NOT_ENOUGH_TOKENS);
        EXPECT_EQ(usedquickstart, 0);

        Dismiss(game);
        // The same section is tried again with enough tokens, so the purse is the one thing that
        // differs. The quick start is counted on this try and not on the refused one.
        SetTokens(50);
        OpenBoxByTap(game, section);
        game.Tap(titles.titleboxtickButton);
        EXPECT_EQ(Tokens, 50 - TextDataCreator::getTokenCost(section));
        EXPECT_EQ(usedquickstart, 1);
    });
}

TEST_F(GameTest, APrizeSectionCanBeBoughtWithCoins) {
    Play([](Driver& game) {
        SetCoins(6000);
        GoToMap(game, Packs::RARURIZ1);
        Grid::ChoosePrizePuzzle();
        const int prize = grid.prizepuzzle;
        OpenBoxByTap(game, prize);
        // The tick is hidden on a prize section, so the purchase goes through the coins button. A
        // token of the price is worth 60 coins: a section of 5 tokens would take 300.
        EXPECT_TRUE(titles.titleboxtickButton->hidden());
        const int coins = Coins;
        game.Tap(titles.titleboxbuyforcoinsButton);
        EXPECT_EQ(coins - Coins, 60 * TextDataCreator::getTokenCost(prize));
        EXPECT_FALSE(IsThisPuzzleLocked(prize));
    });
}

TEST_F(GameTest, DailyPuzzlesTakeTurnsAsTheSuggestion) {
    Play([](Driver& game) {
        GoToMap(game, Packs::CODEWORDS1);
        SetFreeNEWDailyDiamondAvailable(0);
        ForceDiaryDailyStatus(engine::Now(), 3);
        engine::SimulateWallClock(engine::Now().AddHours(1));
        // Clears the last answer first, so that NONE means this call found nothing and not that an
        // old suggestion was left standing.
        const auto next = [] {
            playState.NextPuzzleAction = Packs::NONE;
            Grid::getBestOfDailyDiamondorFOTDorDTCorMissingLetters();
            return playState.NextPuzzleAction;
        };
        // The clock stands still between these calls, so the change comes from the turn that each
        // call moves on. The fourth answer is the first one again.
        for (Packs expected : {Packs::FOTD, Packs::MISSINGLETTERS, Packs::DTC, Packs::FOTD})
            EXPECT_EQ(next(), expected);

        // Takes away the candidates one by one: two are complete, the new date has no themed
        // crossword, and the free diamond was set to 0 above.
        FOTDPuzzleStatus = MissingLettersPuzzleStatus = StatusComplete;
        engine::SimulateWallClock({2060, 1, 1});
        EXPECT_EQ(next(), Packs::NONE) << "that day has no themed crossword";
    });
}

TEST_F(GameTest, TheRatePromptWaitsForThreeSectionsAndThenRests) {
    Play([](Driver& game) {
        GoToMap(game, Packs::CODEWORDS1);
        ratethisapptimer = 0;
        // Runs the check afresh and answers the flag it leaves behind.
        const auto prompts = [] {
            Grid::DealWithRateThisApp();
            return grid.rateThisAppFlag;
        };
        // GoToMap has already completed one section, so this is the second and the next is the
        // third, at which the prompt is due.
        CompletePuzzle(0, Packs::CODEWORDS1);
        EXPECT_FALSE(prompts());
        CompletePuzzle(1, Packs::CODEWORDS1);
        EXPECT_TRUE(prompts());
        AwaitPopup(game, popupid::RATE_THIS_APP);
        // No section has been completed since the prompt, and the count is still high enough. The
        // prompt itself is what holds back another.
        EXPECT_FALSE(prompts());
    });
}

// In screen pixels, from the bottom-left corner.
Rect DrawnRect(const NuiBaseControl& control) {
    const auto world = SpriteExtensions::GetShownRect(control.sprites());
    if (!world) throw DriveError(control.id() + " is not drawn");
    // Each control is converted by the camera that renders it, so rectangles of controls under
    // different cameras can be compared.
    const engine::Camera& camera = control.controlRenderer()->renderingCamera()->camera();
    return Nui::RectBetween(camera.WorldToScreen({world->x, world->y}),
                            camera.WorldToScreen({world->x + world->width, world->y + world->height}));
}

// The comparisons are strict, so rectangles that share just an edge do not overlap: one from 0 to
// 10 and one from 10 to 20 give 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The three screen classes, by width and height.
constexpr std::pair<int, int> kScreens[] = {{768, 1024}, {540, 960}, {450, 975}};

// The square that a section's icon fills on the map, in screen pixels.
Rect SectionRect(int section) {
    // The side is the distance to the next icon. With centres at x 100 and 140, half is 20 and the
    // square runs from 80 to 120. The next section must lie on the same row, so the last column
    // cannot be asked for.
    const auto pixel = [](int each) { return Driver::PixelOf(frontEnd.puzzleMapIconSprites[each]); };
    const Vec2 half((pixel(section + 1).x - pixel(section).x) / 2);
    return Nui::RectBetween(pixel(section) - half, pixel(section) + half);
}

// The suggestion rests the box above a section in the lower half of the map, such as the one in the middle;
// the sections around it stay in view too.
TEST_F(GameTest, TheSuggestedSectionAndItsNeighboursStayInViewBesideItsBox) {
    for (const auto& [width, height] : kScreens) {
        options.width = width;
        options.height = height;
        Play([](Driver& game) {
            // With 19 columns, 180 is 9 * 19 + 9: row 9 and column 9, counted from zero.
            constexpr int kMiddle = 180;
            constexpr int kColumns = 19;
            GoToMap(game, Packs::RARURIZ1);
            grid.highlightaffordablepuzzle = kMiddle;
            Grid::BringOnTitleBoxFromHighLightAffordable();
            // Waits past the time a zoom is held, so the check that follows also shows that the
            // box outlasts it.
            game.Wait(Grid::kZoomHoldSeconds + 1);
            ASSERT_FALSE(titles.titleboxContainer->hidden());
            ASSERT_EQ(playState.validGrids[0], kMiddle);

            // The section itself, then 179 and 181 beside it, and 161 and 199 in the rows next to
            // it.
            for (const int section :
                 {kMiddle, kMiddle - 1, kMiddle + 1, kMiddle - kColumns, kMiddle + kColumns}) {
                const Rect icon = SectionRect(section);
                EXPECT_FALSE(Overlap(icon, DrawnRect(*titles.titleboxbackground))) << section;
                EXPECT_FALSE(Overlap(icon, DrawnRect(*titles.titleboxtickButton))) << section;
            }
        });
    }
}

TEST_F(GameTest, TheMapTipLeavesTheMiddleOfTheMapInView) {
    for (const auto& [width, height] : kScreens) {
        options.width = width;
        options.height = height;
        Play([](Driver& game) {
            constexpr int kMiddle = 180;
            GoToMap(game, Packs::RARURIZ1);
            Tutorials::QueueATutorial(Tutorials::MAP_VIEW_NAVIGATION);
            game.Wait(2);
            const NuiBaseControl* tip = Nui::FindShownControl("tutorialfadebackground");
            // The tip is dereferenced below, so a missing one has to end this run here. ASSERT
            // leaves just the lambda, and the loop goes on to the next screen.
            ASSERT_NE(tip, nullptr);

            const Rect icon = SectionRect(kMiddle);
            EXPECT_FALSE(Overlap(icon, DrawnRect(*tip)));
            EXPECT_FALSE(Overlap(icon, DrawnRect(*tutorials.xButton)));
        });
    }
}

// A tapped section is zoomed to a place that depends on its row, and its box rests above or below the middle
// of the map. From the top row to the bottom one, the section stays clear of its box.
TEST_F(GameTest, ATappedSectionStaysInViewBesideItsBox) {
    for (const auto& [width, height] : kScreens) {
        options.width = width;
        options.height = height;
        Play([](Driver& game) {
            constexpr int kColumns = 19;
            GoToMap(game, Packs::RARURIZ1);
            // The rows are closest together around row 9, the middle one, where the box changes
            // sides.
            for (const int row : {0, 4, 8, 9, 10, 11, 12, 14, 18}) {
                const int section = row * kColumns + 6;
                OpenBoxByTap(game, section);
                game.Wait(1);
                // The icon's place is measured on the zoomed map, so the zoom must still be held
                // at this moment.
                ASSERT_EQ(grid.mapzoomMode, 1);
                const Rect icon = SectionRect(section);
                EXPECT_FALSE(Overlap(icon, DrawnRect(*titles.titleboxbackground))) << "row " << row;
                EXPECT_FALSE(Overlap(icon, DrawnRect(*titles.titleboxtickButton))) << "row " << row;
                game.Tap(titles.titleboxxButton);
                // Lets the zoom run out, so that the next tap starts from the whole map again.
                game.Wait(Grid::kZoomHoldSeconds + 1);
            }
        });
    }
}

// The tick swells to this size as it pulses.
constexpr float kFullPulse = 1.4f;

// Scales the drawn rectangle about its middle, so the answer does not depend on the moment in the
// pulse. At scale 0.7 a tick 70 pixels wide grows by 1.4 / 0.7 = 2, to 140. The scale must not be
// zero.
Rect FullyPulsedTick() {
    const Rect drawn = DrawnRect(*titles.titleboxtickButton);
    const float grow = kFullPulse / titles.titleboxtickButton->scale().x;
    const Vec2 middle{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
    const Vec2 half = Vec2(drawn.width, drawn.height) * (grow / 2);
    return Nui::RectBetween(middle - half, middle + half);
}

// A tap on either side of the map, high or low, rests the box on the other side and away from the touch. At
// its fullest the tick stays on the screen, and neither it nor the box covers the buttons under the map.
TEST_F(GameTest, TheBoxOfATappedSectionStaysOnTheScreenAndOffTheButtonsUnderTheMap) {
    for (const auto& [width, height] : kScreens) {
        options.width = width;
        options.height = height;
        Play([](Driver& game) {
            constexpr int kColumns = 19;
            GoToMap(game, Packs::RARURIZ1);
            const Rect screen{0, 0, static_cast<float>(engine::screen::Width()),
                              static_cast<float>(engine::screen::Height())};
            // Columns 6 and 12 lie on either side of the middle column 9. The sections are 6 and
            // 12 in the top row, and 348 and 354 in the bottom one.
            for (const int section : {6, 12, 18 * kColumns + 6, 18 * kColumns + 12}) {
                OpenBoxByTap(game, section);
                game.Wait(1);
                const Rect tick = FullyPulsedTick();
                EXPECT_GE(tick.x, screen.x) << section;
                EXPECT_LE(tick.x + tick.width, screen.width) << section;
                EXPECT_GE(tick.y, screen.y) << section;
                EXPECT_LE(tick.y + tick.height, screen.height) << section;
                for (const NuiButton* below : {grid.nextpuzzlebutton, grid.freetokensbutton}) {
                    // DrawnRect throws for a control that is not drawn, so a hidden button is
                    // passed over.
                    if (below->hidden()) continue;
                    const Rect button = DrawnRect(*below);
                    EXPECT_FALSE(Overlap(button, DrawnRect(*titles.titleboxbackground)))
                        << section << " " << below->id() << " " << screen.width;
                    EXPECT_FALSE(Overlap(button, tick))
                        << section << " " << below->id() << " " << screen.width;
                }
                game.Tap(titles.titleboxxButton);
                game.Wait(Grid::kZoomHoldSeconds + 1);
            }
        });
    }
}

}  // namespace
