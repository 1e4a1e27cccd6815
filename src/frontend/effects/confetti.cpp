/*
 * Runs two kinds of burst over one fixed pool of pictures. CreateConfetti makes the pictures once
 * and has to come before any burst; ResetConfetti then launches the whole pool as paper, while
 * SetupSparkles turns only the first half into stars. UpdateConfetti is meant for every frame and
 * moves the pieces that are on, each according to its type. A piece leaves by Finish, which hides
 * its picture and keeps it for the next burst.
 */
#include <fmt/format.h>

#include <span>

#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "frontend/effects/twinkle.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"

namespace FrontEnd {
namespace {

using TextDataCreator::GetIntRandomRange;

constexpr int MAXCONFETTI = 100;
constexpr int kSparklesInABurst = 50;
// Only so many pieces are heard when they catch the light.
constexpr int kAudiblePieces = 10;
constexpr float kPaperSize = 0.15f;
constexpr float kFloorY = -900;

enum class ctype { CONFETTI, SPARKLE };
// Indexes into the frames list given in CreateConfetti, so the two orders must match.
enum Look { kPaper, kStar };

struct Piece {
    NuiMultiPicture* picture = nullptr;
    bool on = false;
    ctype type = ctype::CONFETTI;
    Vec2 at{0};
    Vec2 speed{0};
    Color tint = engine::kWhite;
    Twinkle twinkle;

    void Finish() {
        on = false;
        picture->SetHidden(true);
    }
};

std::array<Piece, MAXCONFETTI> confetti;

// White, with one or two channels lowered.
Color RandomTint() {
    std::array<float, 3> channels{1, 1, 1};
    // Both draws may pick the same channel; the second value then replaces the first, and just one
    // channel is lowered.
    for (int draw = 0; draw < 2; ++draw) {
        const int channel = GetIntRandomRange(0, 3);
        channels[channel] = GetIntRandomRange(25, 100) / 100.f;
    }
    return {channels[0], channels[1], channels[2]};
}

Color TintOf(int type) {
    switch (type) {
        case kBronzeConfetti: return {1, 0.7f, 0};
        case kGoldConfetti: return {1, 0.9f, 0.4f};
        case kRainbowConfetti: return RandomTint();
        default: return engine::kWhite;
    }
}

// The paper spins about its upright axis, and glints when it faces the player.
void Flip(const Piece& piece, int index, float phase) {
    NuiMultiPicture* picture = piece.picture;
    const float facing = std::sin(5 * phase);
    const bool glinting = std::abs(facing) > 0.95f;
    // Has to run before SetTextureIndex below: the old texture is still paper only on the first
    // frame of a glint, so the sound plays once per glint and not on every frame of it.
    if (glinting && index < kAudiblePieces && picture->textureIndex() == kPaper) Sfx::Play("zoom");

    const float light = std::min(std::abs(facing) + 0.25f, 1.f);
    picture->SetLocalRotation(phase * (index / 2 + 50));
    picture->SetTextureIndex(glinting ? kStar : kPaper);
    // The width follows facing: 0 when the paper is edge-on, negative when it has turned over.
    picture->SetScale(Vec2(facing, 1) * kPaperSize * (glinting ? 1.75f : 1.f));
    picture->SetColour(glinting ? engine::kWhite
                                : Color(piece.tint.r * light, piece.tint.g * light, piece.tint.b * light));
}

void Flutter(Piece& piece, int index) {
    const float seconds = engine::DeltaTime();
    // The index shifts each piece in time, so that they don't all turn and sway together.
    const float phase = engine::GameTime() + index;
    Flip(piece, index, phase);

    piece.at.y += piece.speed.y * seconds * 250;
    // The speed drops by 12 a second down to a steady fall of 1.5, which is 375 units a second
    // after the factor 250. A piece launched at 8 turns downward after about two thirds of a
    // second.
    piece.speed.y = std::max(piece.speed.y - 12 * seconds, -1.5f);
    if (piece.at.y < kFloorY) return piece.Finish();
    // The sway goes only into the drawn position; added to at.x it would pile up from frame to
    // frame.
    piece.picture->SetLocalPosition(piece.at.x + 40 * std::sin(2 * phase), piece.at.y);

    piece.at.x += piece.speed.x * seconds;
    if (piece.speed.x > 0) piece.speed.x -= 2 * seconds;
    if (piece.speed.x < 0) piece.speed.x += 2 * seconds;
}

void Sparkle(Piece& piece) {
    // Finish has to come after this line, which shows the picture whenever the wait is over.
    piece.picture->SetHidden(!piece.twinkle.Advance(engine::DeltaTime() * frontEnd.packmedalspeed));
    piece.picture->SetScale(piece.twinkle.Scale());
    if (piece.twinkle.Finished()) piece.Finish();
}

}  // namespace

void CreateConfetti() {
    const Nui::Builder ui{.art = example.popupBlendRenderer, .parent = example.root, .depth = 10};
    for (int index = 0; index < MAXCONFETTI; ++index) {
        confetti[index] = {ui.MultiPicture(
            {.id = fmt::format("confetti[i]{}", index),
             .frames = {"RewardBoxWelcomeBack_Normal.png", "Medal Run Star Burst White Alpha.png"},
             .hidden = true})};
    }
}

void ResetConfetti(int type) {
    if (!frontEnd.mainmenuContainer) return;
    Sfx::Play("firework");
    VibrateForBeatPackConfettiExplosion();
    for (Piece& piece : confetti) {
        piece.on = true;
        piece.type = ctype::CONFETTI;
        piece.at.x = GetIntRandomRange(-75, 75);
        piece.at.y = -800 - GetIntRandomRange(0, 150);
        piece.speed.y = GetIntRandomRange(0, 100) / 30.f + 8;
        piece.speed.x = GetIntRandomRange(-150, 150);
        piece.tint = TintOf(type);
        piece.picture->SetLocalPosition(piece.at);
        piece.picture->SetScale(kPaperSize);
        piece.picture->SetHidden(false);
    }
}

void SetupSparkles(float x, float y, float maxradius, float maxdelay, float size) {
    Sfx::Play("fanfare1");
    VibrateForBeatPackConfettiExplosion();
    for (Piece& piece : std::span(confetti).first(kSparklesInABurst)) {
        const float angle = engine::RandomFloat(0, 2 * engine::kPi);
        const float radius = engine::RandomFloat(0, maxradius);
        piece.on = true;
        piece.type = ctype::SPARKLE;
        // Assigning a whole new Twinkle also puts the timer back to 0; one left over from a
        // finished star would end this one at once.
        piece.twinkle = {.delay = engine::RandomFloat(0, maxdelay), .size = size};
        piece.picture->SetLocalPosition(x + std::sin(angle) * radius, y + std::cos(angle) * radius);
        piece.picture->SetTextureIndex(kStar);
        piece.picture->SetColour(engine::kWhite);
        piece.picture->SetHidden(true);
    }
}

void UpdateConfetti() {
    for (int index = 0; index < MAXCONFETTI; ++index) {
        Piece& piece = confetti[index];
        if (!piece.on) continue;
        if (piece.type == ctype::CONFETTI) {
            Flutter(piece, index);
        } else {
            Sparkle(piece);
        }
    }
}

}  // namespace FrontEnd
