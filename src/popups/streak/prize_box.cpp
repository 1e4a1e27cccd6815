/*
 * Builds the streak's prize box and poses it for a given moment. The box grows and slides onto the
 * stage, rattles, opens, and lets out an icon followed by its explanation, and then everything
 * fades. PosePrizeBox works the whole pose out from the time it is given, so it keeps no progress
 * between frames, but BuildPrizeBox must have run first.
 */
#include <algorithm>
#include <cmath>
#include "engine/vector_math.h"

#include "engine/clock.h"
#include "game/example.h"
#include "popups/popup.h"

namespace Popup {
namespace {

// These times must stay in ascending order, as their differences are used as divisors below.
constexpr float kRattles = 4.5f;
constexpr float kOpens = 6;
constexpr float kExplained = 6.75f;
constexpr Vec2 kStage{0, -200};
constexpr float kPrizeIconScale = 2;

void Rattle(NuiMultiPicture& box) {
    const float now = engine::GameTime();
    // A fast and a slow wave are added so that the shaking doesn't look regular. The tilt stays
    // within 12 either way and the shift within 15 on each axis, measured from the stage, so the
    // box can't drift.
    box.SetLocalRotation(8 * std::sin(75 * now) + 4 * std::sin(18 * now));
    box.SetLocalPosition(kStage + Vec2(10 * std::sin(50 * now) + 5 * std::sin(13 * now),
                                       10 * std::sin(-43 * now) + 5 * std::sin(17 * now)));
    PlayRattle();
}

}  // namespace

void BuildPrizeBox() {
    const Nui::Builder ui = Ui().On(example.popupTrophyRenderer, example.trophyFontRenderer).AtDepth(3);
    popup.StreakOverlay = ui.Picture({.id = "StreakOverlay",
                                      .parent = popup.daysbox,
                                      .at = {0, 260},
                                      .frame = "Button_TrophyCollection.png",
                                      .scale = {5, 20}});
    // Made before its box, so that it comes out from behind it.
    popup.StreakOverlayPlusOrToken =
        ui.MultiPicture({.id = "StreakOverlayPlusOrToken",
                         .frames = {"Streak Icon.png", "Icon_StoreTokens.png", "Icon_StoreCoins.png"}});
    popup.StreakOverlayPrize =
        ui.MultiPicture({.id = "StreakOverlayPrize",
                         .parent = popup.StreakOverlay,
                         .at = {216, -134},
                         .frames = {"Streak prize Box Closed.png", "Streak prize Box Open.png",
                                    "Crossword Climber Prize Box.png", "Crossword Climber Prize Open.png"}});
    popup.StreakOverlayPrizestartx = popup.StreakOverlayPrize->localPositionX();
    popup.StreakOverlayPrizestarty = popup.StreakOverlayPrize->localPositionY();
    // The icon gets its parent only now, because the box didn't exist when the icon was made.
    popup.StreakOverlayPlusOrToken->SetParent(popup.StreakOverlayPrize);
    popup.StreakOverlayExplainText = ui.FlowingText({.id = "StreakOverlayExplainText",
                                                     .parent = popup.StreakOverlayPlusOrToken,
                                                     .at = {0, -100},
                                                     .text = Text("streaksaveexplain2mess"),
                                                     .width = 600,
                                                     .scale = 0.6f,
                                                     .depth = 2,
                                                     .lineSpacing = 0.8f});
}

void PosePrizeBox(float time, Vec2 from) {
    // Only the upper end is capped here and in the next line, so the time should lie between
    // kPrizeAppears and kPrizeGone.
    const float arrived = std::min((time - kPrizeAppears) / (kRattles - kPrizeAppears), 1.f);
    const float left = std::min((kPrizeGone - time) / (kPrizeGone - kPrizeFades), 1.f);
    const Color fading = engine::kWhite.WithAlpha(left);

    popup.StreakOverlay->SetHidden(false);
    // Both fractions multiply the darkness, so it grows as the box arrives, holds at 0.88 and
    // fades with the rest.
    popup.StreakOverlay->SetColour(engine::kBlack.WithAlpha(0.88f * arrived * left));

    NuiMultiPicture& box = *popup.StreakOverlayPrize;
    box.SetHidden(false);
    box.SetColour(fading);
    box.SetTextureIndex(time < kOpens ? GiftClosed : GiftOpen);
    box.SetScale(0.25f + 0.75f * arrived);
    // Clears the tilt of the last rattle, which would otherwise stay on the opened box.
    box.SetLocalRotation(0);
    box.SetLocalPosition(glm::mix(from, kStage, arrived));
    if (time >= kRattles && time < kOpens) Rattle(box);

    // Runs from 0 to pi between 6 and 6.75 seconds and carries the icon up along a half ellipse.
    // Halfway, at 6.375, it is at (-120, 260) with scale 1 + 0.5 + 1 = 2.5, and it ends at (0,
    // 520) with scale 2.
    const float swing = std::clamp((time - kOpens) / (kExplained - kOpens), 0.f, 1.f) * engine::kPi;
    NuiMultiPicture& icon = *popup.StreakOverlayPlusOrToken;
    icon.SetHidden(time < kOpens);
    icon.SetColour(fading);
    icon.SetLocalPosition(-120 * std::sin(swing), 260 - 260 * std::cos(swing));
    icon.SetScale(1 + (kPrizeIconScale - 1) * swing / engine::kPi + std::sin(swing));

    popup.StreakOverlayExplainText->SetHiddenRecursive(time < kExplained);
    popup.StreakOverlayExplainText->SetColour(fading);
}

}  // namespace Popup
