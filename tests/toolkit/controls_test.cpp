/*
 * Builds small scenes of controls and checks their placement, their redraws, their reports of
 * missing frames, the taps they answer and the colours they draw. Changes reach the drawn geometry
 * on a step, so tests step before they read bounds or pixels. Handlers add their notes to a shared
 * story, which shows what fired and in which order.
 */
#include "engine/render/stage.h"
#include "toolkit/controls/nui_text_button.h"
#include "toolkit/live_controls.h"
#include "toolkit_test.h"

namespace {

using Nui::HorizontalAnchor;
using Nui::VerticalAnchor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Controls = ToolkitTest;

// Made last, it steps just before the drawing.
struct RedrawProbe : engine::Component {
    RedrawProbe() : Component(engine::StepPhase::Batches) {}
    void Update() override { redrawAsked = engine::Stage::Get().changed(); }
    // Holds the answer of the latest frame only, since each Update overwrites it.
    bool redrawAsked = false;
};

TEST_F(Controls, APictureIsPlacedByItsAnchorsScaleAndRotation) {
    auto* corner = ui.Picture({.at = {10, 20},
                               .frame = "red",
                               .anchor = HorizontalAnchor::Left,
                               .verticalAnchor = VerticalAnchor::Bottom});
    // The 64 by 32 frame becomes 128 by 96, and its top right corner sits on the origin, which
    // puts the lower left at (-128, -96).
    auto* scaled = ui.Picture({.frame = "red",
                               .scale = {2, 3},
                               .anchor = HorizontalAnchor::Right,
                               .verticalAnchor = VerticalAnchor::Top});
    // A turn of -270 equals one of 90, so the picture is 32 wide and 64 high. The anchor offset is
    // taken off before the turn, so 5 along x moves it 5 down: -32 - 5 = -37.
    auto* turned = ui.Picture({.frame = "red", .rotation = -270});
    // Its place turns with the parent, from (100, 0) to (0, 100), but the parent's anchor offset
    // does not move it: 100 - 10 / 2 = 95.
    auto* child = ui.Under(turned).Picture({.at = {100, 0}, .size = {10, 2}});
    turned->SetAnchorOffset({5, 0});
    Step();
    EXPECT_THAT(Bounds(corner), IsRect(10, 20, 64, 32));
    EXPECT_THAT(Bounds(scaled), IsRect(-128, -96, 128, 96));
    EXPECT_THAT(Bounds(turned), IsRect(-16, -37, 32, 64));
    EXPECT_THAT(Bounds(child), IsRect(-1, 95, 2, 10));
    EXPECT_NEAR(turned->localRotation(), 90, 1e-3);
}

TEST_F(Controls, ShiftsCropAPicturesFrame) {
    // The first shift cuts half from the left, and its -1 counts as no cut. The second takes its
    // share of what is left: half of 0.5 puts the right edge at 0.75, and a quarter of the full
    // height puts the top at 0.75.
    const auto* picture = NuiPicture::Create("", art, {}, std::nullopt, 0, {0.5f, -1}, {0.5f, 0.25f});
    EXPECT_EQ(picture->sprites()[0]->uvs(), Nui::QuadBetween({0.5f, 0}, {0.75f, 0.75f}));
    EXPECT_EQ(picture->id(), "NuiPicture [" + std::to_string(picture->instanceId()) + "]");
}

TEST_F(Controls, ChildrenFollowTheirParentEvenWhileHidden) {
    auto* first = ui.Container({.at = {100, 0}});
    auto* second = ui.Container({.at = {0, 200}});
    auto* middle = ui.Container({.parent = first, .hidden = true});
    auto* shown = ui.Picture({.parent = middle, .frame = "blue"});
    auto* hidden = ui.Picture({.parent = middle, .at = {20, 20}, .frame = "blue", .hidden = true});
    Step();
    // The local position is kept, not the place on screen. The shown picture's centre goes from
    // (100, 0) to (0, 200) and then, with its new parent, to (-50, 200).
    middle->SetParent(second);
    second->SetLocalPositionX(-50);
    Step();
    EXPECT_THAT(first->children(), IsEmpty());
    EXPECT_THAT(Bounds(shown), IsRect(-70, 180, 40, 40));
    // The picture was hidden while its parents moved; shown again, it must stand at the new place,
    // with its centre at (-30, 220).
    second->SetHiddenRecursive(false);
    Step();
    EXPECT_THAT(Bounds(hidden), IsRect(-50, 200, 40, 40));
}

TEST_F(Controls, OnlyARealChangeMarksOrRaises) {
    auto* picture = ui.Picture({.size = {1, 1}, .rotation = -45});
    picture->onLockedChanged.Subscribe([this](NuiBaseControl&) { Note("locked")(); });
    Step();
    // A difference of 5e-6 is within the tolerance for sizes, and the next two calls repeat the
    // present values, so none of them marks the picture.
    picture->SetSize(1 + 5e-6f, 1 + 5e-6f);
    picture->SetLocalRotation(-45);
    picture->SetLocked(false);
    EXPECT_FALSE(picture->syncRequired());
    root->SetLockedRecursive(true);
    // The lock is already set, so the handler is not called again and the story holds a single
    // note.
    root->SetLockedRecursive(true);
    EXPECT_TRUE(picture->syncRequired());
    EXPECT_EQ(story, "locked");
}

TEST_F(Controls, AMultiPictureTakesTheSizeOfItsFrame) {
    auto* picture = ui.MultiPicture({.frames = {"red", "green"}, .index = 1});
    // The frame's 80 by 40 wins over this size at the next step.
    picture->SetSize(5, 5);
    Step();
    EXPECT_THAT(Bounds(picture), IsRect(-40, -20, 80, 40));
    // Two frames allow indices 0 and 1. The index 2 is accepted here, and the error comes when the
    // picture is updated.
    picture->SetTextureIndex(2);
    Step();
    EXPECT_THAT(Bounds(picture), IsRect(0, 0, 0, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no frame 2")));
}

TEST_F(Controls, AMissingFrameIsNamedAndDrawsNothing) {
    // The explicit size does not help: without a frame the bounds are empty.
    auto* picture = ui.Picture({.frame = "lost.png", .size = {50, 50}});
    auto* button = ui.Button({.frame = "gone.png"});
    Step();
    EXPECT_THAT(Bounds(picture), IsRect(0, 0, 0, 0));
    EXPECT_THAT(Bounds(button), IsRect(0, 0, 0, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost.png"), HasSubstr("gone.png")));
}

TEST_F(Controls, AFrameWithoutAVisibleChangeAsksForNoRedraw) {
    auto* button = ui.Button({.frame = "red"});
    auto* words = ui.FlowingText({.text = "one two", .width = 50});
    auto* hidden = ui.Picture({.frame = "red", .hidden = true});
    auto* sprite = VkSprite::CreateTemplate("sprite", nullptr, {&camera->camera()}, art->material());
    sprite->SetActive(true);
    const auto& probe = engine::Node::Create("probe").Add<RedrawProbe>();
    Step();
    // The first step and drawing use up the changes made by building the scene, which would
    // otherwise hide the result below.
    Screenshot();
    // Hiding and showing within one frame cancel out, and moving a picture that stays hidden
    // changes nothing on screen.
    root->SetHiddenRecursive(true);
    root->SetHiddenRecursive(false);
    hidden->SetHidden(true);
    hidden->SetLocalPosition(5, 5);
    button->SetDisabled(true);
    words->SetText("one two");
    sprite->UpdateMesh();
    sprite->SetLocalPosition(0, 0);
    Step();
    EXPECT_FALSE(probe.redrawAsked);
    // A visible change must reach the probe, or the check above could pass with a probe that sees
    // nothing.
    words->SetAlpha(0.5f);
    Step();
    EXPECT_TRUE(probe.redrawAsked);
}

TEST_F(Controls, ScriptsFindTheControlThatCanBePressed) {
    // The first three candidates with this id are hidden, locked and far off the screen, so the
    // search must pass over them to the fourth.
    ui.Button({.id = "okay", .frame = "red", .hidden = true});
    ui.Button({.id = "okay", .frame = "red"})->SetLocked(true);
    ui.Button({.id = "okay", .at = {0, 2000}, .frame = "red"});
    auto* wanted =
        ui.Button({.id = "okay", .at = {100, -50}, .frame = "red", .anchor = HorizontalAnchor::Left});
    auto* label = ui.Text({.at = {-100, 0}, .text = "ab"});
    Step();
    EXPECT_EQ(Nui::FindShownControl("okay"), wanted);
    EXPECT_EQ(Nui::FindShownControl("other"), nullptr);
    // The point is the middle of what is drawn, not the control's own position: the left edge is
    // at 100 and the frame is 64 wide, so x is 132.
    EXPECT_LT(Nui::SquaredDistance(Nui::ScreenPosition(*wanted), Pixel(132, -50)), 0.01f);
    EXPECT_LT(Nui::SquaredDistance(Nui::ScreenPosition(*label), Pixel(-100, -15)), 0.01f);
}

TEST_F(Controls, EveryKindIsDrawnAndAnswersTaps) {
    constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0};
    ui.Picture({.at = {0, 400}, .frame = "red", .scale = 4, .depth = 0});
    // Mirrored and with the greater depth, it is drawn over the red one. At (100, 400) red shows,
    // as the blue reaches only 20 from its centre and the red 128.
    ui.Picture({.at = {0, 400}, .frame = "blue", .scale = {-1, 1}, .depth = 9});
    ui.MultiPicture({.at = {-200, 250}, .frames = {"red", "green"}, .index = 1});
    ui.Picture({.at = {200, 250}, .frame = "red", .hidden = true});
    ui.Button({.at = {-200, 100}, .frame = "red", .downFrame = "green", .onTap = Note("button")});
    const std::vector<Nui::ButtonFrameNames> rows{{"red", "red", "red"}, {"blue", "red", "red"}};
    auto* multi = NuiMultiButton::Create("multi", art, {0, 100}, rows, 0);
    // The handler copies the pointer, since it runs long after this line. The tap selects row 1,
    // whose frame at rest is blue.
    multi->onTouchEnded.Subscribe([=](auto&&...) { multi->SetIndex(1); });
    auto* link = NuiTextButton::Create("link", font, {200, 145}, "Tap", 3, std::array{kYellow, kRed}, 0);
    link->onTouchEnded.Subscribe([this](auto&&...) { Note("link")(); });
    ui.Slider({.at = {0, -50}, .frame = "blue", .length = 400});
    ui.FlowingText({.at = {0, -150}, .text = "words that flow over lines", .width = 330, .scale = 2});
    ui.TouchArea({.at = {-200, -400}, .size = {100, 100}, .onEnded = Note("area")});
    const auto* original =
        VkSprite::CreateTemplate("template", nullptr, {&camera->camera()}, art->material());
    // At scale 2 the green frame reaches 80 from its centre, so the pixel at (270, -400) is
    // covered only if the scale is applied.
    Nui::CloneSprite(original,
                     {.at = {200, -400, 0}, .frame = art->Frame("green"), .scale = 2, .active = true});
    Step();
    for (const Vec2& at : {Pixel(-200, 100), Pixel(0, 100), Pixel(200, 100), Pixel(-200, -400)}) Tap(at);
    Drag(Pixel(0, -50), Pixel(150, -50));
    // Pressed and not released: the button shows its green down frame in the screenshot and adds
    // no second note to the story.
    Press(-200, 100);
    Step();
    EXPECT_EQ(story, "button link area");

    const engine::Image shot = Screenshot("every_control");
    const std::pair<Vec2, Color> expected[] = {{{100, 400}, kRed},
                                               {{0, 400}, kBlue},
                                               {{-200, 250}, kGreen},
                                               {{200, 250}, engine::kBlack},
                                               {{-200, 100}, kGreen},
                                               {{0, 100}, kBlue},
                                               {{200, 100}, kYellow},
                                               {{150, -50}, kBlue},
                                               {{0, -50}, engine::kBlack},
                                               {{-20, -180}, engine::kWhite},
                                               {{-90, -260}, engine::kWhite},
                                               {{270, -400}, kGreen}};
    for (const auto& [at, colour] : expected) {
        EXPECT_EQ(Nui::ToString(PixelAt(shot, Pixel(at.x, at.y))), Nui::ToString(colour))
            << Nui::ToString(at);
    }
}

}  // namespace
