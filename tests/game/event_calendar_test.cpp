/*
 * Feeds the two event calendars, Events and ThreeJigsawEvent, with prepared lines and a set clock,
 * then checks which event is coming, running or recent, how bad and surplus lines are treated, and
 * what the menu's buttons show. Asking whether an event is active is more than a query: it also
 * updates the latest event number and the player's progress, so tests ask before they read those.
 * Files and options.clock are set before Play, while ReadCalendar swaps the calendar inside a
 * running game.
 */
#include "data/data.h"
#include "data/event_state.h"
#include "engine/date_time.h"
#include "game/event_test.h"
#include "game/events/events.h"
#include "game/events/three_jigsaw_event.h"
#include "progress/event_progress.h"

namespace {

namespace progress = PlayerProgress;
using namespace popup_test;
using engine::DateTime;

TEST_F(EventTest, AnEventIsComingRunningAndRecentToTheSecond) {
    UseDataFile("ZEVK_Events", ClimberLine(40, 99));
    UseDataFile("ZEVK_ThreeJigsawEvents", ThreeJigsawLines());
    Play([](Driver&) {
        // The event runs from 1 March 10:00:00, included, to 5 March 18:00:00, excluded. It is
        // coming for less than 24 hours before the start, so exactly 24 hours ahead is still too
        // early, and recent until 24 hours after the end. Running and recent can hold together, as
        // at 17:59:59 on the last day.
        const struct {
            DateTime now;
            bool coming, running, recent;
        } cases[] = {
            {{2027, 2, 28, 10, 0, 0}, false, false, false}, {{2027, 2, 28, 10, 0, 1}, true, false, false},
            {{2027, 3, 1, 9, 59, 59}, true, false, false},  {{2027, 3, 1, 10, 0, 0}, false, true, false},
            {{2027, 3, 5, 17, 59, 59}, false, true, true},  {{2027, 3, 5, 18, 0, 0}, false, false, true},
            {{2027, 3, 6, 17, 59, 59}, false, false, true}, {{2027, 3, 6, 18, 0, 0}, false, false, false},
        };
        for (const auto& each : cases) {
            SCOPED_TRACE(each.now.Format("dd HH:mm:ss"));
            engine::SimulateWallClock(each.now);
            EXPECT_EQ(Events::IsThereAnEventSoon(), each.coming);
            EXPECT_EQ(Events::IsThereAnActiveEvent(), each.running);
            EXPECT_EQ(Events::IsThereARecentlyExpiredEvent(), each.recent);
            EXPECT_EQ(ThreeJigsawEvent::IsThereAnEventSoon(), each.coming);
            EXPECT_EQ(ThreeJigsawEvent::IsThereAnActiveThreeJigsawEvent(), each.running);
            EXPECT_EQ(ThreeJigsawEvent::IsThereARecentlyExpiredEvent(), each.recent);
        }
        // The clock still stands at the last case, a full day after the end.
        EXPECT_EQ(Events::GetTimeLeftStringFromActiveEvent(true, false), "Ended");
        EXPECT_TRUE(events.sayingfinished);
    });
}

TEST_F(GameTest, EveryShippedEventCanBePlayed) {
    Play([](Driver&) {
        const std::pair<const char*, bool (*)()> calendars[] = {
            {"ZEVK_Events", Events::IsThereAnActiveEvent},
            {"ZEVK_ThreeJigsawEvents", ThreeJigsawEvent::IsThereAnActiveThreeJigsawEvent}};
        for (const auto& [file, isRunning] : calendars) {
            const std::string text = Data::GetRequiredText(file);
            const std::vector<Events::Cells> lines = Events::ReadLines(text, "Event", Events::MAXEVENTS);
            // Without this, an empty calendar would pass by never entering the loop.
            ASSERT_FALSE(lines.empty());
            for (const Events::Cells& line : lines) {
                // The start belongs to the period, so the event must run at that very second. A
                // line whose period cannot be read makes value() throw, which fails the test.
                engine::SimulateWallClock(Events::ReadPeriod(line).value().start);
                EXPECT_TRUE(isRunning()) << file << " " << engine::Now().Format("yyyy-MM-dd");
            }
        }
    });
}

TEST_F(EventTest, OnlyAnotherEventStartsThePlayerAfresh) {
    Play([](Driver&) {
        Events::ReadCalendar(ClimberLine(40, 99) + ClimberLine(0, 19));
        ASSERT_TRUE(Events::IsThereAnActiveEvent());
        // Both lines cover the same period and the first one wins. Its clue starts at last minus
        // first, 99 - 40 = 59.
        EXPECT_EQ(progress::CrosswordClimberClueOn, 59);
        progress::ForceCrosswordClimberClueOn(7);
        Events::IsThereAnActiveEvent();
        // Asking again during the same event must keep the player's place.
        EXPECT_EQ(progress::CrosswordClimberClueOn, 7);

        // The bare line takes place 0, so the running event is now number 1 and the clue starts
        // again at 19 - 0 = 19.
        Events::ReadCalendar("Event\n" + ClimberLine(0, 19));
        Events::IsThereAnActiveEvent();
        EXPECT_EQ(progress::CrosswordClimberClueOn, 19);
    });
}

TEST_F(EventTest, ABadLineKeepsItsPlaceAndNeverRuns) {
    Play([](Driver&) {
        // Among these are a line with its jigsaw details missing, an unknown picture, a first clue
        // below 0 or after the last, and a start on 30 February.
        for (const std::string& bad :
             {fmt::format("Event\t{}\tJigsaw\n", kPeriod), JigsawLine(12), JigsawLine(0, "Nowhere.png"),
              ClimberLine(-1, 19), ClimberLine(20, 19), ClimberLine(0, 8000),
              ClimberLine(0, 19, "30\t2\t2027\t0\t0\t0\t5\t3\t2027\t18\t0\t0")}) {
            Events::ReadCalendar(bad + ClimberLine(0, 19));
            EXPECT_TRUE(Events::IsThereAnActiveEvent()) << bad;
            // The good line is number 1 only because the bad one still holds place 0. Dropping bad
            // lines would renumber the events after them, and the player's progress remembers an
            // event by number.
            EXPECT_EQ(progress::LatestEventNum, 1) << bad;
        }
        // A -1 closes the calendar, so even the good line after it does not run.
        Events::ReadCalendar("Event\t-1\n" + ClimberLine(0, 19));
        EXPECT_FALSE(Events::IsThereAnActiveEvent());

        ThreeJigsawEvent::ReadCalendar(ThreeJigsawLines(12) + ThreeJigsawLines());
        EXPECT_TRUE(ThreeJigsawEvent::IsThereAnActiveThreeJigsawEvent());
        EXPECT_EQ(progress::LatestThreeJigsawEventNum, 1);
        ThreeJigsawEvent::ReadCalendar(fmt::format("Event\t{}\tthreejigsawname1Mess\n", kPeriod));
        EXPECT_FALSE(ThreeJigsawEvent::IsThereAnActiveThreeJigsawEvent());
    });
}

TEST_F(EventTest, SurplusLinesAndRewardsAreDropped) {
    Play([](Driver&) {
        std::string text = "Reward";
        for (int value = 1; value <= 24; ++value) text += fmt::format("\t{}", value);
        text += "\n";
        // These lines fill places 0 to MAXEVENTS - 1, so the climber line that follows falls just
        // past the end and must not run.
        for (int line = 0; line < Events::MAXEVENTS; ++line) text += "Event\nReward\n";
        Events::ReadCalendar(text + "Reward\t5\n" + ClimberLine(0, 19));
        // Value 19 has 18 values before it, two for each of rewards 0 to 8. The zero expected next
        // shows that the surplus values do not spill into event 1.
        EXPECT_EQ(eventState.GetEventRewardAmount(0, 9), 19);
        EXPECT_EQ(eventState.GetEventRewardAmount(1, 0), 0);
        EXPECT_FALSE(Events::IsThereAnActiveEvent());
    });
}

TEST_F(EventTest, TheButtonsExplainAnEventBeforeAndAfterIt) {
    const auto expectNotice = [this](DateTime now, NuiButton* FrontEnd::State::*button, popupid notice,
                                     float titleY) {
        // Each call plays the game anew, so the menu is built with the clock already at the given
        // time.
        options.clock = now;
        Play([&](Driver& game) {
            TapEventButton(game, frontEnd.*button);
            EXPECT_EQ(Showing(), notice);
            EXPECT_EQ(popup.popupTitle->localPositionY(), titleY);
            if (now.hour() == 8) {
                // At 8:00 the start at 10:00 is two hours off, and the moments played since bring
                // the countdown just below that. The seconds are left out because they depend on
                // how long the steps took.
                EXPECT_TRUE(popup.popuptext3->text().starts_with("01:59:"));
            }
            TapWhenShown(game, popup.smallpanelcontinuebutton);
            EXPECT_EQ(Showing(), NONE);
        });
    };
    UseDataFile("ZEVK_Events", ClimberLine(0, 19));
    expectNotice({2027, 3, 1, 8}, &FrontEnd::State::CrosswordClimberButton, EVENT_COMING_SOON, 180);
    expectNotice({2027, 3, 5, 20}, &FrontEnd::State::CrosswordClimberButton, EVENT_RECENTLY_EXPIRED, 180);
    UseDataFile("ZEVK_Events", JigsawLine(0));
    expectNotice({2027, 3, 1, 8}, &FrontEnd::State::JigsawButton, EVENT_COMING_SOON, 186);
    expectNotice({2027, 3, 5, 20}, &FrontEnd::State::JigsawButton, EVENT_RECENTLY_EXPIRED, 184);
    // Blanks the first calendar, so that only the three-jigsaw event is left to offer a button.
    UseDataFile("ZEVK_Events", "\n");
    UseDataFile("ZEVK_ThreeJigsawEvents", ThreeJigsawLines());
    expectNotice({2027, 3, 1, 8}, &FrontEnd::State::ThreeJigsawButton, THREEJIGSAWEVENT_COMING_SOON, 186);
    expectNotice({2027, 3, 5, 20}, &FrontEnd::State::ThreeJigsawButton, THREEJIGSAWEVENT_RECENTLY_EXPIRED,
                 184);
}

TEST_F(EventTest, LeavingTheExplanationEarlyLeavesTheNoticesTheirButton) {
    UseDataFile("ZEVK_ThreeJigsawEvents", ThreeJigsawLines());
    Play([](Driver& game) {
        TapEventButton(game, frontEnd.ThreeJigsawButton);
        ASSERT_EQ(Showing(), THREEJIGSAWEVENT_EXPLAIN);
        // The button's text is still fully transparent, so Back arrives before it has been brought
        // in. The notice opened below uses the same button and must show it opaque again.
        ASSERT_EQ(popup.smallpanelcontinuebuttontext->colour().a, 0);
        game.Back();
        game.Step(3);
        EXPECT_FALSE(frontEnd.MedalRunContainer->hidden());
        Open(game, THREEJIGSAWEVENT_RECENTLY_EXPIRED);
        EXPECT_EQ(popup.smallpanelcontinuebutton->upColour().a, 1);
        EXPECT_EQ(popup.smallpanelcontinuebuttontext->colour().a, 1);
    });
}

}  // namespace
