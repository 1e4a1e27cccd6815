// The settings page's own controls: its rules, style buttons and volume sliders.
#include <fmt/format.h>

#include "game/example.h"
#include "game/music.h"
#include "popups/popup.h"
#include "progress/settings.h"

namespace Popup {
namespace {

// Indexes popup.volume and also sets how far down BuildVolumeRow puts the row, so the order
// matters twice.
enum VolumeRow { MusicRow, EffectsRow };

// The last style that has a button, and the one whose tick is black instead of white.
constexpr int kPaleStyle = 5;

// Centres six buttons 90 apart: style 0 is at -225 and style 5 at 225.
float StyleX(int style) {
    return -225 + 90 * style;
}

// Stretches the bar sideways only. It is anchored on the left, so a value of 0.5 fills the left
// half.
void FillVolumeBar(VolumeRow row, float value) {
    popup.volume[row].slideBar->SetScale(value, 1.01f);
}

void SetMusicVolume(float value) {
    FillVolumeBar(MusicRow, value);
    // Stored before Music::SetVolume, which takes no argument and so can't be handed the new
    // value.
    sessionState.musicVolume = value;
    Music::SetVolume();
}

void SetEffectsVolume(float value) {
    FillVolumeBar(EffectsRow, value);
    sessionState.sfxVolume = value;
}

void BuildRules() {
    // Every rule starts at x 0. The five at -88 lie on one line until the settings page moves and
    // stretches the lettered pieces.
    const auto rule = [](std::string_view id, float y, std::string_view frame) {
        return Ui().Picture({.id = id, .at = {0, y}, .frame = frame});
    };
    popup.spacerAbar2 = rule("spacerAbar2", 56, "Spacer_A.png");
    popup.spacerAbar3 = rule("spacerAbar3", -88, "Spacer_A.png");
    popup.spacerAbar3a = rule("spacerAbar3a", -88, "Spacer_B.png");
    popup.spacerAbar3b = rule("spacerAbar3b", -88, "Spacer_B.png");
    popup.spacerAbar3c = rule("spacerAbar3c", -88, "Spacer_B.png");
    popup.spacerAbar3d = rule("spacerAbar3d", -88, "Spacer_B.png");
    popup.spacerAbar4 = rule("spacerAbar4", -244, "Spacer_A.png");
}

void BuildStyleButtons() {
    const Nui::Builder ui = Ui().Under(popup.achievementsMenuItemContainer);
    // styleButtons has six places, so VisualStyleCount must not exceed that. Style 2 gets the id
    // "style3button", the frame "Button_Background_C.png" and x -45. The tap handler captures
    // style by value, so each button keeps its own number after the loop.
    for (int style = 0; style < PlayerProgress::VisualStyleCount; ++style)
        popup.styleButtons[style] =
            ui.Button({.id = fmt::format("style{}button", style + 1),
                       .at = {StyleX(style), -328},
                       .frame = fmt::format("Button_Background_{:c}.png", 'A' + style),
                       .scale = 0.85f,
                       .downColour = Nui::kFadedWhite,
                       .onTap = [style] { PlayerProgress::Setvisualstyle(style); }});
    popup.styleTick = ui.Picture({.id = "styletick", .at = {StyleX(0), -328}, .frame = "Tick_A.png"});
}

void BuildVolumeRow(VolumeRow number, std::string_view titleKey, void (*onChanged)(float)) {
    using enum Nui::HorizontalAnchor;
    volumeControls& row = popup.volume[number];
    // Music lies at 132 and effects at 132 - 140 = -8, each with its title 84 higher.
    const float y = 132 - 140 * number;
    const Nui::Builder ui = Ui().Under(popup.volumeContainer);
    row.title = ui.Text(
        {.id = "title", .at = {0, y + 84}, .text = Text(titleKey), .scale = 0.4f, .colour = popup.textCol});
    row.backBar =
        ui.Picture({.id = "sliderback", .at = {-270, y}, .frame = "Slider_Volume.png", .anchor = Left});
    // The fill and the slider are children of the back bar, so their positions are counted from it
    // and not from the container.
    const Nui::Builder onBar = ui.Under(row.backBar).AtDepth(4);
    row.slideBar =
        onBar.Picture({.id = "sliderbar", .at = {40, 0}, .frame = "Slider_Bar.png", .anchor = Left});
    row.slider = onBar.Slider({.id = "slider",
                               .at = {270, 0},
                               .frame = "Slider_Button.png",
                               .length = 468,
                               .downColour = Nui::kPaleGrey,
                               .touchOffset = {30, 30, 30, 30},
                               .onChanged = onChanged});
}

}  // namespace

void BuildSettingsControls() {
    BuildRules();
    BuildStyleButtons();
    // Must exist before the rows, which are built under it.
    popup.volumeContainer = Ui().Container({.id = "volumeContainer"});
    BuildVolumeRow(MusicRow, "musicvolumeMess", SetMusicVolume);
    BuildVolumeRow(EffectsRow, "sfxvolumeMess", SetEffectsVolume);
}

// The style buttons and their tick are not hidden here, as they belong to another container.
void ResetSettingsControls() {
    Hide({popup.volumeContainer, popup.spacerAbar2, popup.spacerAbar3, popup.spacerAbar3a, popup.spacerAbar3b,
          popup.spacerAbar3c, popup.spacerAbar3d, popup.spacerAbar4});
}

void MoveStyleTick(int style) {
    // A style without a button leaves the tick where it is.
    const bool hasButton = style >= 0 && style <= kPaleStyle;
    // An empty x leaves the position alone, but the colour is set either way: style 7 gives a
    // white tick in its old place.
    Place(popup.styleTick, {.x = hasButton ? std::optional(StyleX(style)) : std::nullopt,
                            .colour = style == kPaleStyle ? engine::kBlack : engine::kWhite});
}

void ShowVolumes() {
    Show(popup.volumeContainer);
    for (const auto& [row, value] :
         {std::pair{MusicRow, sessionState.musicVolume}, {EffectsRow, sessionState.sfxVolume}}) {
        // Bar and slider are separate controls, so both are set. A stored 0.3 draws the bar at 0.3
        // of its width and gives the slider the same value.
        FillVolumeBar(row, value);
        popup.volume[row].slider->SetCurrentValue(value);
    }
}

}  // namespace Popup
