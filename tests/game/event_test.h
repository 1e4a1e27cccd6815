// A fixture for the events, with small calendars of its own.
#pragma once

#include <fmt/format.h>

#include "engine/clock.h"
#include "engine/date_time.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "popups/popup_test.h"

// Empties both event calendars and sets the clock to 9:00 on 2 March 2027, which lies inside
// kPeriod, so the events that run are those whose lines a test writes itself.
class EventTest : public GameTest {
protected:
    // From 10:00 on 1 March 2027 until 18:00 on the 5th.
    static constexpr std::string_view kPeriod = "1\t3\t2027\t10\t0\t0\t5\t3\t2027\t18\t0\t0";

    EventTest() {
        options.clock = {2027, 3, 2, 9};
        UseDataFile("ZEVK_Events", "\n");
        UseDataFile("ZEVK_ThreeJigsawEvents", "\n");
    }

    static std::string ClimberLine(int first, int last, std::string_view period = kPeriod) {
        return fmt::format("Event\t{}\tCrosswordClimber\t{}\t{}\t0\t0\t0\t-\t-\t-\n", period, first, last);
    }

    static std::string JigsawLine(int layout, std::string_view picture = "Jigsaw01.png") {
        return fmt::format("Event\t{}\tJigsaw\t{}\t0\t0\t0\t0\t{}\tjigsawpicture1Mess\t-\n", kPeriod, layout,
                           picture);
    }

    // The rewards pay 10 coins, 15 coins and 150 coins.
    static std::string ThreeJigsawLines(int secondLayout = 2) {
        // The last column is not the number of coins: 50 and 75 pay a fifth, 10 and 15, while the
        // 150 of the third puzzle is paid in full.
        return fmt::format(
            "Event\t{}\tthreejigsawname1Mess\n"
            "Puzzle\tJigsaw\t1\tJigsaw04.png\tjigsawpicture4Mess\t50\n"
            "Puzzle\tJigsaw\t{}\tJigsaw05.png\tjigsawpicture5Mess\t75\n"
            "Puzzle\tJigsaw\t3\tJigsaw06.png\tjigsawpicture6Mess\t150\n",
            kPeriod, secondLayout);
    }

    static void TapEventButton(Driver& game, const NuiButton* button) {
        // A popup that is still up would be in the way of the button, so it goes first.
        Dismiss(game);
        popup_test::TapWhenShown(game, button);
        game.Step(3);
    }

    static void AwaitPopup(Driver& game, Popup::popupid id) {
        game.WaitUntil(
            [id] {
                // The id alone is not enough, since a popup that shows but does not yet wait for
                // input could miss the caller's next press.
                return popup_test::Showing() == id &&
                       popup.popupStatus == Popup::popupstatus::WAITING_FOR_INPUT;
            },
            "the popup");
    }
};
