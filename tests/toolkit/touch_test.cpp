/*
 * Feeds queued finger events through the input snapshot to touch boxes, buttons, areas, sliders
 * and the gesture node, and checks what they report. Handlers add words to a shared story or
 * numbers to a list, so the tests compare the order of the calls as well as their number.
 * Positions are in units from the centre of the screen, while the snapshot itself is normalised to
 * -1 to 1. Several tests switch the input off during a lift, to see how the controls recover from
 * a touch whose end they did not get.
 */
#include "engine/log.h"
#include "toolkit/touch/touch_gestures.h"
#include "toolkit_test.h"

namespace {

using engine::TouchPhase;
using testing::ElementsAre;

class Touch : public ToolkitTest {
protected:
    NuiButton* AddButton() {
        auto* button = ui.Button({.frame = "red",
                                  .downFrame = "green",
                                  .lockedColour = engine::kBlack,
                                  .onBegan = Note("began"),
                                  .onActive = Note("held"),
                                  .onAborted = Note("aborted"),
                                  .onTap = Note("tap")});
        Step();
        return button;
    }

    NuiSlider* AddSlider() {
        auto* slider =
            ui.Slider({.frame = "blue", .length = 400, .touchOffset = 30, .onChanged = [this](float value) {
                           // Rounding to whole percents lets the list be compared exactly, without
                           // a tolerance for floats.
                           values.push_back(std::round(value * 100));
                       }});
        Step();
        return slider;
    }

    std::vector<float> values;
};

TEST_F(Touch, TheSnapshotIsNormalisedAndEmptiesAfterTheLift) {
    Press(0, 0);
    Move(192, -512);
    ASSERT_EQ(CustomInput::touchCount(), 1);
    // Half the screen is 384 x 512 units, so 192 / 384 = 0.5 and -512 / 512 = -1. The move began
    // at the centre, so the delta is the same.
    EXPECT_EQ(CustomInput::GetTouch(0).position, Vec2(0.5f, -1));
    EXPECT_EQ(CustomInput::GetTouch(0).deltaPosition, Vec2(0.5f, -1));
    Lift(192, -512);
    EXPECT_EQ(CustomInput::touchCount(), 0);
}

TEST_F(Touch, ABoxOwnsItsLeftAndBottomEdgesAndExaminesOnePressAFrame) {
    // A new box for each case keeps a finger followed in one from affecting the next.
    const auto follows = [](std::vector<CustomTouch> touches) {
        TouchBox box({0, 0, 192, 256});
        box.Update(touches);
        return box.touchFingerId().has_value();
    };
    EXPECT_TRUE(follows({{.position = {0, 0}}}));
    // The normalised 0.5 is 192 units, exactly the right edge, which is outside; the next case
    // does the same with the top edge at 256.
    EXPECT_FALSE(follows({{.position = {0.5f, 0}}}));
    EXPECT_FALSE(follows({{.position = {0, 0.5f}}}));
    EXPECT_FALSE(follows({{.phase = TouchPhase::Moved}}));
    // The second press is inside the box but is not looked at, because the first in the list was a
    // press elsewhere.
    EXPECT_FALSE(follows({{.position = {-1, -1}}, {.fingerId = 1}}));
}

TEST_F(Touch, AButtonTellsATapFromASlideOut) {
    auto* button = AddButton();
    Press(0, 0);
    Step();
    EXPECT_THAT(Bounds(button), IsRect(-40, -20, 80, 40));
    // At 38 the finger is outside the raised frame, which reaches to 32, but inside the pressed
    // one, which reaches to 40, so the lift is still a tap.
    Move(38, 0);
    Lift(38, 0);
    EXPECT_EQ(TakeStory(), "began held held tap");
    EXPECT_THAT(Bounds(button), IsRect(-32, -16, 64, 32));

    Press(0, 0);
    // Leaving ends the press for good: coming back and lifting inside adds nothing to the story.
    Move(100, 0);
    Move(0, 0);
    Lift(0, 0);
    EXPECT_EQ(TakeStory(), "began aborted");
}

TEST_F(Touch, HidingDisablingOrLockingDropsThePressInSilence) {
    auto* button = AddButton();
    // Each setter is run through the same steps by member pointer. The control is released again
    // before the lift, so a press that had merely been suspended would show up as a tap.
    for (const auto block :
         {&NuiBaseControl::SetHidden, &NuiBaseControl::SetDisabled, &NuiBaseControl::SetLocked}) {
        Press(0, 0);
        (button->*block)(true);
        Step();
        EXPECT_FALSE(button->isDown());
        EXPECT_EQ(button->sprites()[0]->colour(), button->locked() ? engine::kBlack : engine::kWhite);
        (button->*block)(false);
        Lift(0, 0);
        EXPECT_EQ(TakeStory(), "began");
    }
}

TEST_F(Touch, PausingLetsAButtonUp) {
    auto* button = AddButton();
    Press(0, 0);
    runtime->SetFocus(false);
    // No frame is stepped after the focus is lost, so the button has to come up at once.
    EXPECT_FALSE(button->isDown());
}

TEST_F(Touch, OverlappingButtonsAllTakeTheTapAfterTheBuildersOwnCall) {
    static std::string* told = nullptr;
    // Assigned apart from the declaration, because a static is initialised once while each fixture
    // has a story of its own.
    told = &story;
    ui.beforeTap = [] { *told += "+"; };
    ui.Button({.frame = "red", .upTouchOffset = 20, .onTap = Note("first")});
    ui.Button({.at = {50, 0}, .frame = "red", .onTap = Note("second")});
    Step();
    // The point 47 is inside both: the first button reaches to 32 + 20 = 52 and the second starts
    // at 50 - 32 = 18.
    Tap(Pixel(47, 0));
    EXPECT_EQ(story, "+ first+ second");
}

TEST_F(Touch, RectanglesFollowOffsetsTheViewportAndAMovingCamera) {
    auto* side = NuiCamera::Create("side", 256);
    side->camera().SetViewport({0, 0.5f, 1, 0.5f});
    auto* layer = NuiControlRenderer::Create("side", {.camera = side, .primaryCamera = &camera->camera()});
    auto* area = ui.TouchArea({.layer = layer, .size = {100, 50}});
    area->SetHorizontalAnchor(Nui::HorizontalAnchor::Left);
    area->SetVerticalAnchor(Nui::VerticalAnchor::Bottom);
    area->SetInactiveTouchOffset({1, 2, 3, 4});
    Step();
    // The side camera fills the upper half of the screen, so its centre is at y = 256. The offsets
    // count as top, left, bottom, right: the left edge goes to -2, the bottom to 253, the width to
    // 100 + 2 + 4 and the height to 50 + 1 + 3.
    EXPECT_THAT(area->touchBoxes()[0].rect(), IsRect(-2, 253, 106, 54));
    side->node().SetPosition({100, 0, 0});
    Step();
    EXPECT_THAT(area->touchBoxes()[0].rect(), IsRect(-102, 253, 106, 54));
}

TEST_F(Touch, AnAreaReportsTheWholeTouchAndGrowsWhileActive) {
    auto* area = ui.TouchArea({.size = {100, 100},
                               .onBegan = Note("began"),
                               .onMoved = Note("moved"),
                               .onNotMoved = Note("rested"),
                               .onAborted = Note("aborted"),
                               .onEnded = Note("ended")});
    // The area reaches to 50 at rest and to 100 while touched, so 90 still counts as a move and
    // 110 aborts. The later tap at 90 misses, because the area has shrunk back.
    area->SetActiveTouchOffset(50);
    Step();
    Press(0, 0);
    Step();
    Move(90, 0);
    Move(110, 0);
    Lift(110, 0);
    Tap(Pixel(90, 0));
    Tap(Pixel(0, 0));
    EXPECT_EQ(story, "began rested moved aborted began ended");
}

TEST_F(Touch, ASliderIsDraggedByItsThumbAlone) {
    auto* slider = AddSlider();
    // The thumb starts in the middle and, with its offset of 30, reaches to 50 on either side, so
    // a drag from -150 does not take hold of it.
    Drag(Pixel(-150, 0), Pixel(-100, 0));
    Press(0, 0);
    // The travel is the length less the thumb, 400 - 40 = 360, so 90 units add 0.25 to the initial
    // 0.5.
    Move(90, 0);
    // A value set during the drag is not reported. The move to 210 adds no entry either, as the
    // value is already at its limit of 1.
    slider->SetCurrentValue(0);
    Move(200, 0);
    Move(210, 0);
    Lift(210, 0);
    // The setter reports -2 as it stands, but the thumb is still drawn at the left end of its
    // travel.
    slider->SetCurrentValue(-2);
    Step();
    EXPECT_THAT(values, ElementsAre(75, 100, -200));
    EXPECT_THAT(Bounds(&slider->thumb()), IsRect(-200, -20, 40, 40));
}

TEST_F(Touch, ALiftMissedWhileInputIsOffReleasesEveryControlWithoutATap) {
    auto* button = AddButton();
    auto* slider = AddSlider();
    auto* area = ui.TouchArea({.size = {50, 50}, .onEnded = Note("ended")});
    int missed = 0;
    const int listener = engine::MessageLogged().Subscribe(
        [&](auto, std::string_view line) { missed += line == "missedEnd"; });
    Press(0, 0);
    input.SetEnabled(false);
    Lift(0, 0);
    input.SetEnabled(true);
    Step(3);
    // The listener refers to a local variable, so it has to go before the test returns.
    engine::MessageLogged().Unsubscribe(listener);

    EXPECT_EQ(missed, 4) << "the button, the area, the thumb and the track, once each";
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(area->isActive());
    // A value set during a drag is not reported, so the 100 in the list shows that the slider has
    // let go.
    slider->SetCurrentValue(1);
    EXPECT_THAT(values, ElementsAre(100));
    Tap(Pixel(300, 300));
    EXPECT_EQ(TakeStory(), "began");
    Tap(Pixel(0, 0));
    EXPECT_EQ(TakeStory(), "began tap ended");
}

TEST_F(Touch, APressElsewhereStraightAfterAMissedLiftIsNoTap) {
    AddButton();
    Press(0, 0);
    input.SetEnabled(false);
    Lift(0, 0);
    input.SetEnabled(true);
    // No frame runs between switching the input on and this tap, so the controls meet a new press
    // before they could notice the missing lift.
    Tap(Pixel(300, 300));
    EXPECT_EQ(story, "began");
}

TEST_F(Touch, AFingerThatIsNoLongerTheFirstIsKeptUntilItGoes) {
    TouchBox box({-1, -1, 2, 2});
    box.Update(CustomTouch{.fingerId = 7});
    const CustomTouch snapshot[] = {{.fingerId = 0, .phase = TouchPhase::Moved},
                                    {.fingerId = 7, .phase = TouchPhase::Moved}};
    // The first argument holds just finger 0, and finger 7 is found in the whole snapshot. The
    // next update has no finger 7 at all, so the box drops it.
    box.Update(std::span(snapshot, 1), snapshot);
    EXPECT_EQ(box.touchFingerId(), 7);
    box.Update(snapshot[0]);
    EXPECT_EQ(box.touchFingerId(), std::nullopt);
}

TEST_F(Touch, OnlyFingersClosingFastEnoughPinch) {
    engine::Node& node = engine::Node::Create("gestures");
    node.SetPosition({0, 0, -8});
    node.Add<Touch_gestures>().Pinched.Subscribe([this](auto&) { Note("pinch")(); });
    Press(-200, 0);
    Press(200, 0, 1);
    const auto moveBoth = [this](float left, float right) {
        // The first finger's move is queued without a step, so both moves arrive in the same
        // frame.
        engine::input::QueueMove(0, Pixel(left, 0));
        Move(right, 0, 1);
        return TakeStory();
    };
    // The gap shrinks by just 8. Next it shrinks by 92 with both fingers going right, and then by
    // 100 with each going towards the other, which is the one pinch.
    EXPECT_EQ(moveBoth(-196, 196), "");
    EXPECT_EQ(moveBoth(-100, 200), "");
    EXPECT_EQ(moveBoth(-50, 150), "pinch");
    EXPECT_LT(node.position().z, -8);
    EXPECT_EQ(moveBoth(-100, 200), "");
}

TEST_F(Touch, OneFingerOrbitsTheGestureNodeAtItsDistance) {
    engine::Node& node = engine::Node::Create("gestures");
    node.SetPosition({0, 0, -8});
    node.Add<Touch_gestures>();
    Drag(Pixel(0, 0), Pixel(100, 0));
    EXPECT_LT(node.position().x, -0.5f);
    // The distance from the origin stays 8, so the drag turns the node about it without bringing
    // it nearer.
    EXPECT_NEAR(std::hypot(node.position().x, node.position().z), 8, 1e-3);
}

}  // namespace
