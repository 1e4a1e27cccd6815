// Every kind of control on one screen, drawn with the game's own atlas and font, and worked by taps and
// drags. Set BRIMVAST_SHOTS to a folder to keep the screenshots.
#include <gmock/gmock.h>

#include <array>

#include "engine/input.h"
#include "harness/engine_test.h"
#include "toolkit/build.h"
#include "toolkit/controls/nui_multiline_text.h"
#include "toolkit/controls/nui_text_button.h"

namespace {

using enum Nui::HorizontalAnchor;

// The tap handler in Build wraps its index with % 4 and Build copies these names one by one, so a
// fifth frame needs a change in all three places.
constexpr std::array kDigits{"Streak Number 0.png", "Streak Number 1.png", "Streak Number 2.png",
                             "Streak Number 3.png"};
constexpr Color kInk = Color::FromBytes(40, 52, 90);
constexpr Color kGold = Color::FromBytes(255, 200, 60);

// The member initialisers below run before the constructor's body, so Build can already use the
// renderers, the font and the root. The control pointers are null until Build has filled them.
class Gallery : public EngineTest {
protected:
    Gallery() {
        // The size must agree with Pixel, which adds half of it: 768 / 2 = 384 and 1024 / 2 = 512.
        TouchBox::SetOrthoSize({768, 1024});
        Build();
        Step(2);
    }

    // Touch positions in the camera's units, from the centre of the screen.
    static engine::Vec2 Pixel(float x, float y) { return {x + 384, y + 512}; }
    void TapAt(float x, float y) { Tap(Pixel(x, y)); }

    void Build() {
        // The builder is given string views here, while the constants are plain C strings, hence
        // the copy.
        const std::array<std::string_view, kDigits.size()> digits{kDigits[0], kDigits[1], kDigits[2],
                                                                  kDigits[3]};
        const Nui::Builder ui{.art = art, .font = font, .parent = root, .textColour = engine::kWhite};
        ui.Picture({.id = "board", .frame = "PopupBox.png", .scale = {1.1f, 1.12f}});
        ui.Text({.id = "title", .at = {0, 430}, .text = "Every control", .scale = 0.7f, .colour = kInk});

        // Positions under the container are relative to it: the button at {-130, 0} in a row at
        // {0, 300} is tapped at (-130, 300).
        const Nui::Builder row = ui.Under(ui.Container({.id = "buttons", .at = {0, 300}}));
        // The handler captures the fixture and looks up the counter when the tap comes, so it may
        // be written before the counter exists.
        button =
            row.Button({.id = "button",
                        .at = {-130, 0},
                        .frame = "Button_B.png",
                        .downColour = Nui::kMidGrey,
                        .onTap = [this] { counter->SetTextureIndex((counter->textureIndex() + 1) % 4); }});
        row.Under(button).Text(
            {.id = "label", .at = {0, 28}, .text = "Count", .scale = 0.5f, .colour = kInk});
        counter = row.MultiPicture({.id = "counter", .at = {150, 0}, .frames = digits, .scale = 0.6f});

        const std::array colours{engine::kWhite, kGold};
        textButton = NuiTextButton::Create("textbutton", font, {0, 170}, "Tap this text", 0.55f, colours, 0);
        textButton->SetParent(root);
        // The status line is created just below; that is soon enough, because the handler reads
        // the member at the time of the touch.
        textButton->onTouchEnded.Subscribe([this](auto&...) { status->SetText("The text was tapped"); });

        status = ui.Text({.id = "status", .at = {0, 90}, .text = "Nothing tapped yet", .scale = 0.45f});
        lines = NuiMultilineText::Create("lines", font, "First line\nSecond line", {-300, 30}, 0.4f,
                                         engine::kWhite, 0);
        lines->SetHorizontalAnchor(Left);
        lines->SetAlignment(Nui::Alignment::FlushLeft);
        lines->SetParent(root);
        ui.FlowingText({.id = "paragraph",
                        .at = {150, 0},
                        .text = "A paragraph that flows over as many lines as its width asks for",
                        .width = 300,
                        .scale = 0.35f});

        ui.Picture({.id = "track", .at = {0, -170}, .frame = "Slider_Volume.png"});
        // A value of 0.25 puts the middle of the thumb at x = -99, where the test starts its drag.
        // The handler stores what the slider reports, so the test reads the value without asking
        // the control.
        ui.Slider({.id = "slider",
                   .at = {0, -170},
                   .frame = "Slider_Button.png",
                   .length = 460,
                   .downColour = Nui::kPaleGrey,
                   .depth = 1,
                   .touchOffset = {20, 20, 20, 20},
                   .value = 0.25f,
                   .onChanged = [this](float value) { sliderValue = value; }});

        areaMark =
            ui.Picture({.id = "areamark", .at = {0, -320}, .frame = "TextBox.png", .scale = {0.6f, 0.4f}});
        ui.Text({.id = "areatext", .at = {0, -320}, .text = "Touch area", .scale = 0.45f});
        // The area reaches from -192 to 192 across and from -388 to -252 upwards. It has no
        // picture of its own, so its handlers tint the separate backing and restore it when the
        // touch ends.
        ui.TouchArea({.id = "area",
                      .at = {0, -320},
                      .size = {384, 136},
                      .onBegan = [this] { areaMark->SetColour(Nui::kPaleGrey); },
                      .onEnded =
                          [this] {
                              areaMark->SetColour(engine::kWhite);
                              ++areaTaps;
                          }});
    }

    // Two frames pass before the picture is taken, so that changes made just before the call have
    // been drawn.
    engine::Image Shot(const std::string& name) {
        Step(2);
        return Screenshot(name);
    }

    // Keep the camera above the two renderers: members are initialised in order of declaration,
    // and both renderers take this pointer.
    NuiCamera* camera = NuiCamera::Create("camera", 512);
    NuiControlRenderer* art = NuiControlRenderer::Create(
        "art", {.camera = camera, .texture = TextureAtlasAsset::Load("atlases/ui")});
    NuiControlRenderer* font = NuiControlRenderer::Create(
        "font", {.camera = camera, .order = 1, .texture = FontSheetAsset::Load("fonts/main")});
    CustomInput& input = engine::Node::Create("input").Add<CustomInput>();
    NuiRoot* root = NuiRoot::Create("root", nullptr);

    NuiButton* button = nullptr;
    NuiMultiPicture* counter = nullptr;
    NuiTextButton* textButton = nullptr;
    NuiText* status = nullptr;
    NuiMultilineText* lines = nullptr;
    NuiPicture* areaMark = nullptr;
    // The start value lies outside the slider's range of 0 to 1, so a handler that is not called
    // cannot pass for a reported value.
    float sliderValue = -1;
    int areaTaps = 0;
};

TEST_F(Gallery, EveryControlDrawsAndAnswersItsTaps) {
    // An assertion rather than an expectation: without the atlas and the font, the pixel checks
    // that follow would mean nothing.
    ASSERT_TRUE(art->textureAtlas() && font->fontSheet()) << "the game's atlas and font are built";
    const engine::Image before = Shot("gallery");
    EXPECT_EQ(lines->numLines(), 2);
    // The colour is sampled at the thumb's middle before anything moves, for comparison with the
    // last screenshot.
    const engine::Color thumbBefore = PixelAt(before, Pixel(-99, -170));

    // Two taps take the counter from frame 0 through 1 to 2, which also shows that each tap counts
    // once.
    TapAt(-130, 300);
    TapAt(-130, 300);
    EXPECT_EQ(counter->textureIndex(), 2);

    // Text hangs below its position, so the tap goes 25 units under the 170 at which the text
    // button was placed.
    TapAt(0, 145);
    EXPECT_EQ(status->text(), "The text was tapped");

    // The drag of 198 units is expected to add 0.5 to the value, which makes the thumb's whole
    // travel 396 units and not the slider's length of 460.
    Drag(Pixel(-99, -170), Pixel(99, -170));
    EXPECT_NEAR(sliderValue, 0.75f, 0.01f);

    // The press is queued by hand instead of with TapAt, because the finger must still be down
    // while the screenshot is taken.
    engine::input::QueuePress(0, Pixel(0, -320));
    Step();
    const engine::Image pressed = Shot("gallery-pressed");
    engine::input::QueueRelease(0, Pixel(0, -320));
    Step(2);
    EXPECT_EQ(areaTaps, 1);
    // The sampled point is on the backing, 150 to the left of the middle, where the label is
    // centred.
    EXPECT_NE(PixelAt(pressed, Pixel(-150, -340)), PixelAt(before, Pixel(-150, -340)))
        << "the touch area's backing darkens while it is held";

    const engine::Image after = Shot("gallery-after");
    EXPECT_NE(PixelAt(after, Pixel(-99, -170)), thumbBefore) << "the thumb has left its old place";
    // Comparing with an empty list makes any error logged up to here fail the test, and prints it.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

}  // namespace
