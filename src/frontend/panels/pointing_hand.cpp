/*
 * Places the bouncing hand on the start menu. Each call of DealWithHandOnFrontEnd asks FindTarget
 * afresh, so the hand follows a moving strip and disappears as soon as there is nothing to point
 * at. No target is stored between calls.
 */
#include <cmath>
#include <optional>

#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/puzzle_status.h"

namespace FrontEnd {
namespace {

struct Target {
    // Where the hand rests between bounces.
    Vec2 at;
    // Over a tile the hand fades as the strip carries it off the screen.
    bool onStrip = false;
};

// A hidden button, such as the daily row before the first puzzle is beaten, has nothing to point at.
std::optional<Target> Under(const NuiButton* button, float drop) {
    if (button->hidden()) return std::nullopt;
    return Target{button->localPosition() + Vec2(16, -drop)};
}

std::optional<Target> FindTarget() {
    // The hand gives way to the medal animation, to popups and to the menu's message box.
    if (frontEnd.ShowPackMedalAnim || popup.doingPopup || !frontEnd.FrontEndPopup->hidden())
        return std::nullopt;
    // Comes before the suggestion, so until a section is completed the hand stays on the first
    // tile whatever NextPuzzleAction holds.
    if (PlayerProgress::GetNumberOfSectionsCompleted() <= 0) {
        return Target{{frontEnd.PackButtons[0]->localPositionX(), -40}, true};
    }

    const Packs next = playState.NextPuzzleAction;
    switch (next) {
        case Packs::NONE: return std::nullopt;
        case Packs::FOTD: return Under(frontEnd.FactOfTheDayButton, 110);
        case Packs::DTC: return Under(frontEnd.DTCButton, 110);
        case Packs::MISSINGLETTERS: return Under(frontEnd.MissingLettersButton, 110);
        case Packs::JIGSAW: return Under(frontEnd.JigsawButton, 140);
        default:
            // A suggestion that has been finished in the meantime is no longer pointed at.
            if (Grid::VariablePackComplete(next)) return std::nullopt;
            return Target{{frontEnd.PackButtons[FindPackNumFromPackID(next)]->localPositionX() + 20, -160},
                          true};
    }
}

}  // namespace

void CreatePointingHand() {
    const Nui::Builder ui = MenuBuilder().On(example.popupBlendRenderer).AtDepth(5);
    frontEnd.BigHand = ui.Picture(
        {.id = "BigHand", .at = {10, -10}, .frame = "ControlMethod_Hand_n.png", .colour = {0, 0, 0, 0.5f}});
    frontEnd.BigHandShadow = ui.Picture({.id = "BigHandShadow",
                                         .parent = frontEnd.BigHand,
                                         .at = {-10, 10},
                                         .frame = "ControlMethod_Hand_n.png"});
}

void DealWithHandOnFrontEnd() {
    const std::optional<Target> target = FindTarget();
    frontEnd.BigHand->SetHiddenRecursive(!target);
    if (!target) return;

    // Full strength up to 200 from the centre and nothing from 300 on. At x = 250 alpha is 0.5,
    // which gives the dark copy 0.25 and the white hand 0.5 over a tile, or 1 over a button.
    const float alpha = std::clamp((300 - std::abs(target->at.x)) / 100, 0.f, 1.f);
    // The negative half of the sine is cut off, so the hand rises by up to 30 and then rests for
    // as long.
    const float bounce = std::max(0.f, 30 * std::sin(6 * engine::GameTime()));
    frontEnd.BigHand->SetLocalPosition(target->at + Vec2(0, bounce));
    frontEnd.BigHand->SetAlpha(alpha / 2);
    frontEnd.BigHandShadow->SetAlpha(target->onStrip ? alpha : 1);
}

}  // namespace FrontEnd
