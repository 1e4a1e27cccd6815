/*
 * Marks the featured pack on the start menu and keeps the pool of golden stars around its button
 * and label. While the start menu is up, UpdatePuzzleOfTheDayEffects places the controls, then
 * asks for new stars at their positions; UpdateFrontEndParticles moves the stars already started.
 * A tap on the button scrolls the strip and starts the label's bounce, which the following updates
 * play out. The controls and the pool must be created before any update, since their pointers are
 * null until then.
 */
#include <fmt/format.h>

#include <algorithm>

#include "data/packs.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "frontend/effects/twinkle.h"
#include "frontend/family_table.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/info.h"
#include "progress/puzzle_of_the_hour.h"
#include "progress/remote_config.h"

namespace FrontEnd {
namespace {

constexpr int MAXFRONTENDPARTICLES = 100;
constexpr float kDriftPerSecond = 40;

struct Particle {
    NuiMultiPicture* picture = nullptr;
    bool on = false;
    Vec2 centre{0};
    float angle = 0;
    float radius = 0;
    // For a star that follows the strip: the scroll position when it started.
    std::optional<float> initialxscroll;
    Twinkle twinkle;

    void Finish() {
        on = false;
        picture->SetHidden(true);
    }
};

std::array<Particle, MAXFRONTENDPARTICLES> frontendparticle;

// Gold at both ends of its life and white in the middle.
void Drift(Particle& star) {
    // While the wait lasts the picture stays hidden, as Finish or its creation left it.
    if (!star.twinkle.Advance(engine::DeltaTime() * frontEnd.packmedalspeed)) return;
    if (star.twinkle.Finished()) return star.Finish();

    // A star started at xscroll -200 and drawn at -260 moves 60 to the left, along with its tile.
    const float scrolled = star.initialxscroll ? frontEnd.xscroll - *star.initialxscroll : 0;
    const float white = star.twinkle.Brightness();
    star.picture->SetHidden(false);
    star.picture->SetLocalPosition(star.centre + Vec2(scrolled, 0) +
                                   star.radius * Vec2(std::sin(star.angle), std::cos(star.angle)));
    star.picture->SetScale(star.twinkle.Scale());
    // At brightness 0 this is red 1, green 215/255 and blue 0, which is gold; at 1 all three
    // channels are 1.
    star.picture->SetColour({1, (215 + 40 * white) / 255, white});
    star.radius += kDriftPerSecond * engine::DeltaTime();
}

// Only a pack in slot 0 adds a face, so a family's other packs do not shift the frame numbers that
// SetPuzzleOfTheDayFrame takes. packorder must be filled before the button is created, because the
// list is read just then.
std::vector<std::string> FamilyFacesInStripOrder() {
    std::vector<std::string> faces;
    for (const Packs pack : packState.packorder) {
        if (PackSlot(pack) == 0)
            faces.push_back(fmt::format("Mode Buttons {}.png", EntryOf(FamilyOf(pack)).faceWord));
    }
    return faces;
}

void ScrollToFeaturedPack() {
    frontEnd.PuzzleOfTheDay->SetColour(engine::kWhite);
    // Any value above 0 starts the bounce; BounceHeight leaves 0 alone.
    frontEnd.PuzzleOftheDayDescriptionBounce = 0.001f;
    // The label's x is that of the featured tile, so the strip is moved back by that distance: a
    // label at 300 with xscroll at -100 gives -400.
    frontEnd.xscroll -= frontEnd.PuzzleOfTheDayDescriptionBox->localPositionX();
}

// Four bumps in a second, each lower than the last.
float BounceHeight() {
    float& time = frontEnd.PuzzleOftheDayDescriptionBounce;
    if (time > 0) time += engine::DeltaTime();
    if (time > 1) time = 0;
    // The sine has four half-waves in a second, and the first factor falls from 5 to 1. The first
    // peak, at 0.125, is 33.75 high and the last, at 0.875, is 11.25.
    return (5 - 4 * time) * 0.25f * std::abs(30 * std::sin(4 * engine::kPi * time));
}

}  // namespace

void CreatePuzzleOfTheDay() {
    const Nui::Builder ui = MenuBuilder().On(example.frontendBlendRenderer).AtDepth(8);
    NuiButton* button = ui.Button({.id = "PuzzleOfTheDayButton",
                                   .at = {-260, 320},
                                   .frame = "Mode Buttons Daily Diamond.png",
                                   .scale = 0.3f,
                                   .downColour = Nui::kMidGrey,
                                   .onBegan = [] { frontEnd.PuzzleOfTheDay->SetColour(Nui::kMidGrey); },
                                   .onAborted = [] { frontEnd.PuzzleOfTheDay->SetColour(engine::kWhite); },
                                   .onTap = ScrollToFeaturedPack});
    frontEnd.PuzzleOfTheDayButton = button;
    frontEnd.PuzzleOfTheDay = ui.MultiPicture(
        {.id = "PuzzleOfTheDay", .parent = button, .frames = FamilyFacesInStripOrder(), .scale = 0.3f});

    NuiPicture* box = ui.Picture({.id = "PuzzleOfTheDayDescriptionBox",
                                  .at = {0, -70},
                                  .frame = "Medal Run Panel.png",
                                  .scale = 0.5f,
                                  .depth = 0});
    frontEnd.PuzzleOfTheDayDescriptionBox = box;
    frontEnd.PuzzleOfTheDayDescriptionText1 =
        ui.FlowingText({.id = "PuzzleOfTheDayDescriptionText1",
                        .parent = box,
                        .at = {0, 34},
                        .text = TextHandler::GetString("puzzleofthedayMess"),
                        .width = 230,
                        .scale = 0.4f,
                        .depth = 0,
                        .lineSpacing = 0.8f});
    // Both stay hidden until UpdatePuzzleOfTheDayControls finds a pack to feature; the face is a
    // child of the button and is hidden with it.
    Nui::SetHiddenRecursive({button, box}, true);
}

void SetPuzzleOfTheDayFrame(int frame) {
    frontEnd.PuzzleOfTheDay->SetTextureIndex(frame);
}

bool UpdatePuzzleOfTheDayControls() {
    const Packs featured = PlayerProgress::PuzzleofTheDayPackFocus;
    const bool shown =
        PlayerProgress::allowPuzzleOfTheDay && featured != Packs::NONE && !frontEnd.ShowPackMedalAnim;
    Nui::SetHiddenRecursive({frontEnd.PuzzleOfTheDayButton, frontEnd.PuzzleOfTheDayDescriptionBox}, !shown);
    if (shown) frontEnd.PuzzleOfTheDayDescriptionBox->SetLocalPositionX(FindXcoOfActivePack(featured));
    return shown;
}

void UpdatePuzzleOfTheDayEffects() {
    if (example.newGameStatus != Screen::START_MENU || !UpdatePuzzleOfTheDayControls()) return;

    NuiPicture* box = frontEnd.PuzzleOfTheDayDescriptionBox;
    const Vec2 button = frontEnd.PuzzleOfTheDayButton->localPosition();
    // Two stars are asked for every frame; when all 100 are in use, requests are dropped until one
    // finishes.
    SetupPuzzleOftheDaySparkle(button.x, button.y, 40, 0.1f, 1.5f, false);
    SetupPuzzleOftheDaySparkle(box->localPositionX(), PackAdjustYco(0), 160, 0.1f, 3, true);
    box->SetLocalPositionY(PackAdjustYco(BounceHeight() - 120));
}

void CreateFrontEndParticles() {
    const Nui::Builder ui{.art = example.frontendBlendRenderer, .parent = example.root, .depth = 10};
    for (int index = 0; index < MAXFRONTENDPARTICLES; ++index) {
        frontendparticle[index] = {ui.MultiPicture({.id = fmt::format("frontendparticle{}", index),
                                                    .frames = {"Medal Run Star Burst Small White Alpha.png"},
                                                    .hidden = true})};
    }
}

void SetupPuzzleOftheDaySparkle(float x, float y, float maxradius, float maxdelay, float size,
                                bool scrollalong) {
    const auto star = std::ranges::find(frontendparticle, false, &Particle::on);
    if (star == frontendparticle.end()) return;
    star->on = true;
    star->centre = {x, y};
    star->angle = engine::RandomFloat(0, 2 * engine::kPi);
    // A narrow ring and not a disc: a maxradius of 160 gives 160 to 176.
    star->radius = engine::RandomFloat(maxradius, 1.1f * maxradius);
    star->initialxscroll = scrollalong ? std::optional(frontEnd.xscroll) : std::nullopt;
    star->twinkle = {.delay = engine::RandomFloat(0, maxdelay), .size = size};
}

void UpdateFrontEndParticles() {
    for (Particle& star : frontendparticle) {
        if (star.on) Drift(star);
    }
}

void TurnOffFrontEndParticles() {
    // Update goes on moving stars on every screen, so without this they would live on over the
    // map.
    for (Particle& star : frontendparticle) star.Finish();
    Info::UpdateHintPrices();
}

}  // namespace FrontEnd
