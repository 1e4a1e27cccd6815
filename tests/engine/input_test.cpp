/*
 * Queues presses, moves, releases and keys, steps the runtime, and checks what the game sees in
 * each frame. Touch tests read a string with one letter a frame, so lost or merged phases show as
 * a wrong letter.
 */
#include "engine/input.h"

#include "harness/engine_test.h"

using namespace engine;

namespace {

struct Input : EngineTest {
    // A letter for each frame: Began, Moved, Stationary, Ended, Canceled, or a dash for no touch.
    std::string Phases(int frames) {
        std::string phases;
        while (frames-- > 0) {
            Step();
            phases += input::Touches().empty() ? '-' : "BMSEC"[static_cast<int>(input::Touches()[0].phase)];
        }
        return phases;
    }
};

}  // namespace

TEST_F(Input, EveryPhaseOfQuickTouchesGetsItsOwnFrame) {
    input::QueuePress(0, {5, 5});
    input::QueueMove(0, {5, 5});
    input::QueueRelease(0, {5, 5});
    input::QueuePress(0, {5, 5});
    input::QueueMove(0, {6, 5});
    input::QueueRelease(0, {9, 5});
    EXPECT_EQ(Phases(4), "BEBM");
    // The fourth frame takes in both the move to 6 and the release at 9, so its delta is 9 - 5 =
    // 4; the ending itself waits for the fifth.
    EXPECT_EQ(input::Touches()[0].deltaPosition, Vec2(4, 0));
    EXPECT_EQ(Phases(2), "E-");
}

TEST_F(Input, LosingTheFocusCancelsATouch) {
    input::QueuePress(0, {5, 5});
    EXPECT_EQ(Phases(2), "BS");
    runtime->SetFocus(false);
    input::QueueRelease(0, {5, 5});
    EXPECT_EQ(Phases(3), "C--");
}

TEST_F(Input, TheKeyThatClosesAnOverlayDoesNotReachTheGame) {
    {
        const input::Capture capture;
        input::QueueKey(Key::Back);
        Step();
        EXPECT_TRUE(input::KeyPressed(Key::Back));
    }
    // No frame has passed since the capture ended, so the same key press must still be hidden
    // here.
    EXPECT_FALSE(input::BackPressed());
    input::QueueKey(Key::Back);
    Step();
    EXPECT_TRUE(input::BackPressed());
}
