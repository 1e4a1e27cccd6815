// Builds the medal-run panel and the pictures of its two awards.
#include <fmt/format.h>

#include "frontend/front_end.h"
#include "game/example.h"
#include "play/titles.h"
#include "popups/popup.h"

namespace FrontEnd {
namespace {

void OpenDiary() {
    titles.titleboxContainer->SetHiddenRecursive(true);
    Popup::QueueAPopup(Popup::popupid::SHOW_DIARY, true);
}

// Every third puzzle wins a medal.
std::string_view TickFrame(int tick) {
    // Ticks count from 0, so 2, 5 and 8 give medals 0, 1 and 2, matching the 3, 6 and 9 puzzles of
    // kMedals. A tick above 8 that falls on a medal would read past the table.
    constexpr std::string_view medals[] = {"Medal Run Medal Small Bronze.png",
                                           "Medal Run Medal Small Silver.png",
                                           "Medal Run Medal Small Gold.png"};
    return tick % 3 == 2 ? medals[tick / 3] : "Medal Run Medal Tick.png";
}

void CreateBar(const Nui::Builder& panel, float scale) {
    // The veil, bar, text and ticks all go under this box, so they can be moved or hidden
    // together. RestorePanel relies on that when it unhides the box recursively.
    frontEnd.MedalRunBoxContainer = panel.Container({.id = "MedalRunBoxContainer"});
    const Nui::Builder ui = panel.Under(frontEnd.MedalRunBoxContainer);
    // Tall enough to cover the longest screen from its place near the foot of the menu.
    frontEnd.MedalRunFade = ui.Picture({.id = "MedalRunFadeTop",
                                        .layer = example.fadeBlendRenderer,
                                        .at = {0, 400},
                                        .size = {1600, 2800},
                                        .colour = {0, 0, 0, 0},
                                        .depth = 0});
    // Scale is given to each control by hand rather than to a container, and PosePanel sets it
    // again on the bar, text and ticks in each frame of an award.
    frontEnd.MedalRunCentralPicture =
        ui.Picture({.id = "MedalRunCentralPicture", .frame = "Medal Run Bar.png", .scale = scale});
    // Hung from the root, so the panel's movement doesn't carry it along. Pose moves only its x,
    // and its y stays at the 320 given here.
    frontEnd.jigsawpicforaward = ui.Picture({.id = "MedalRunCentralPicture",
                                             .parent = example.root,
                                             .at = {260, 320},
                                             .frame = "Jigsaw Button.png",
                                             .hidden = true});
    frontEnd.MedalRunPanelText = ui.FlowingText(
        {.id = "MedalRunPanelText", .layer = example.trophyFontRenderer, .width = 640, .scale = 0.6f});
    // The loop is bounded by the table of offsets. It must not outgrow MedalRunStageTicks or the
    // nine ticks TickFrame can name.
    for (int tick = 0; tick < std::ssize(kMedalRunTickX); ++tick) {
        frontEnd.MedalRunStageTicks[tick] = ui.Picture({.id = fmt::format("MedalRunStageTicks{}", tick),
                                                        .at = {scale * kMedalRunTickX[tick], 0},
                                                        .frame = TickFrame(tick),
                                                        .scale = scale});
    }
}

void CreateDiaryButton(const Nui::Builder& panel, float scale) {
    // PosePanel works out the same 284 * scale when the panel is back in place, so the two must
    // change together or the button will jump when an award starts.
    frontEnd.PromoDiaryFromMedalRun = panel.Button({.id = "PromoDiaryFromMedalRun",
                                                    .at = {scale * 284, 0},
                                                    .frame = "Diary Button.png",
                                                    .scale = scale,
                                                    .downColour = Nui::kMidGrey,
                                                    .onTap = OpenDiary});
    // The day and number are the button's children, so they slide and hide with it. Their offsets
    // and sizes are still scaled by hand: at scale 0.6 the number sits 9.6 up, at scale 0.45.
    const Nui::Builder ui = panel.Under(frontEnd.PromoDiaryFromMedalRun);
    frontEnd.PromoDiaryFromMedalRunDay =
        ui.Text({.id = "PromoDiaryFromMedalRunDay", .at = {0, scale * 24}, .scale = scale * 0.225f});
    frontEnd.PromoDiaryFromMedalRunNumber =
        ui.Text({.id = "PromoDiaryFromMedalRunNumber", .at = {0, scale * 16}, .scale = scale * 0.75f});
}

// The starbursts are made first, so that they lie behind their medal.
void CreateBigMedal(const Nui::Builder& panel) {
    for (int burst = 0; burst < std::ssize(frontEnd.MedalRunStarburst); ++burst) {
        // Each starburst is turned 11.25 degrees further than the one before, from 0 to 78.75.
        // PoseRays swings them around these same angles.
        frontEnd.MedalRunStarburst[burst] = panel.Picture({.id = fmt::format("MedalRunStarburst{}", burst),
                                                           .at = {0, -80},
                                                           .frame = "Medal Run Star Burst White Alpha.png",
                                                           .scale = 1.75f,
                                                           .rotation = burst * 11.25f,
                                                           .colour = {1, 1, 1, 0.6f},
                                                           .depth = 10});
    }
    frontEnd.MedalRunBigMedal =
        panel.MultiPicture({.id = "MedalRunBigMedal",
                            .at = {0, 900},
                            .frames = {"Medal Run Tick Large.png", "Medal Run Medal Large Bronze.png",
                                       "Medal Run Medal Large Silver.png", "Medal Run Medal Large Gold.png",
                                       "Medal Run Medal Large Rainbow.png", "Jigsaw Piece Large.png"},
                            .depth = 0});
    // They can be attached only now, since they were made before the medal. From here on they move
    // with it, and a recursive hide or show takes them along.
    for (NuiPicture* burst : frontEnd.MedalRunStarburst) burst->SetParent(frontEnd.MedalRunBigMedal);
    frontEnd.MedalRunBigMedal->SetHiddenRecursive(true);
}

}  // namespace

void CreateMedalRunPanel() {
    // The same three values as BarScale in medal_award.cpp. If they differed, the bar would change
    // size in the first frame of an award.
    const float scale = ByScreen(0.6f, 1.f, 1.f);
    // The bar starts left of centre, by 36 at scale 0.6 and 60 at scale 1, with the diary button
    // to its right. PosePanel brings the container to the centre as the panel comes forward.
    frontEnd.MedalRunContainer = MenuBuilder().Container(
        {.id = "MedalRunContainer", .parent = example.root, .at = {scale * -60, ByScreen(-450, -516, -600)}});
    // Everything built from this goes under the container, on the popup layers and at depth 5,
    // unless a control names its own parent, layer or depth.
    const Nui::Builder panel = MenuBuilder()
                                   .On(example.popupBlendRenderer, example.popupFontRenderer)
                                   .Under(frontEnd.MedalRunContainer)
                                   .AtDepth(5);
    CreateBar(panel, scale);
    // On the popup layers its date would show through every popup.
    CreateDiaryButton(panel.On(example.mainBlendRenderer, example.fontRenderer), scale);
    CreateBigMedal(panel);
}

}  // namespace FrontEnd
