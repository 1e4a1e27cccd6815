// After a medal that came with a jigsaw piece: the piece drops in over the veil, and then flies into a small
// picture of the jigsaw.
#include <algorithm>

#include "data/text_handler.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/jigsaw/jigsaw.h"
#include "play/grid.h"

namespace FrontEnd {
namespace {

// On the award's clock.
constexpr float kAppears = 0.25f;
constexpr float kLands = 1;
constexpr float kTextArrives = 1.5f;
constexpr float kFliesOff = 3.5f;
constexpr float kArrives = 4.5f;
constexpr float kEnds = 5.5f;

constexpr float kPieceScale = 0.8f;
constexpr float kPieceY = 400;
constexpr float kPictureX = 260;
constexpr float kSlideSpeed = 2000;
constexpr float kPictureSlide = 300;

// The jigsaw's last piece lingers.
bool slowjiganim = false;

// The award's pictures are placed relative to MedalRunContainer, which may stand off centre.
// Negating its offset cancels it: with the container at x -60, local x 60 is the middle.
float CentreX() {
    return -frontEnd.MedalRunContainer->localPositionX();
}

void ShowPiece() {
    // Decided once, as the piece appears, and kept, because ControlJigsawPieceWonAnim reads it in
    // later frames to choose its speed.
    slowjiganim = Jigsaw::GotAllPieces() && !Jigsaw::IsJigsawComplete();
    if (slowjiganim) Grid::TellCompleteJigsaw();

    NuiFlowingText& text = *frontEnd.MedalRunPanelText;
    text.SetText(TextHandler::GetString(slowjiganim ? "wonjlastjigsawpieceMess" : "wonjigsawpieceMess"));
    text.SetColour(engine::kWhite);
    text.SetScale(0.6f);
    // The medal's control is borrowed for the piece. SetupMedalRunSprites, called from
    // RestorePanel, gives it a medal's look again.
    frontEnd.MedalRunBigMedal->SetTextureIndex(kBigJigsawPiece);
    frontEnd.jigsawpicforaward->SetHiddenRecursive(false);
}

void Pose(float time) {
    // Everything is worked out from the time alone, so a long frame can't cause drift. At time 1,
    // toArrive is 0.5: the text is still 1000 to the right of the centre and the small picture 150
    // to the right of its place.
    const float toArrive = std::max(kTextArrives - time, 0.f);
    const float flight = std::clamp(time - kFliesOff, 0.f, 1.f);
    const float leaving = std::clamp(time - kArrives, 0.f, 1.f);
    Nui::SetHidden({frontEnd.MedalRunPanelText, frontEnd.MedalRunBigMedal}, time > kArrives);
    frontEnd.MedalRunPanelText->SetLocalPosition(CentreX() + kSlideSpeed * (toArrive - flight), 700);
    frontEnd.jigsawpicforaward->SetLocalPositionX(kPictureX + kPictureSlide * (toArrive + leaving));

    const Vec2 bigmedalcos{CentreX(), kPieceY + kSlideSpeed * std::max(kLands - time, 0.f)};
    // The small picture hangs from the root and the piece from the container, so the container's
    // position is taken off to get a target in the piece's own coordinates.
    const Vec2 target = frontEnd.jigsawpicforaward->position() - frontEnd.MedalRunContainer->position();
    // A straight line plus a hump. Halfway through the flight the piece is 300 above the line and
    // at scale 0.4, and it has shrunk to nothing on arrival.
    frontEnd.MedalRunBigMedal->SetLocalPosition(bigmedalcos + flight * (target - bigmedalcos) +
                                                Vec2(0, 300 * std::sin(3.14f * flight)));
    frontEnd.MedalRunBigMedal->SetScale(kPieceScale * (1 - flight));
}

void RestorePanel() {
    Nui::SetHiddenRecursive({frontEnd.MedalRunBoxContainer, frontEnd.PromoDiaryFromMedalRun}, false);
    frontEnd.MedalRunBigMedal->SetLocalPositionX(0);
    frontEnd.MedalRunPanelText->SetLocalPositionX(0);
    // Back to idle. ExpandMedalRunPanel sees this in its next frame and can then end the medal's
    // award.
    frontEnd.controljigsawpiecewonamnimcount = 0;
    // This must follow the recursive unhiding above, which also reveals the panel's text, ticks
    // and veil. The set-up hides the text and the ticks not yet earned, and the veil is hidden
    // after it.
    SetupMedalRunSprites();
    frontEnd.MedalRunFade->SetHidden(true);
}

}  // namespace

void ControlJigsawPieceWonAnim() {
    const float before = frontEnd.controljigsawpiecewonamnimcount;
    if (before == 0) return;
    // For the last piece the clock runs at 0.5 instead of 1.5 between landing and flying off, so
    // that stretch takes 5 seconds rather than about 1.7.
    const bool lingering = slowjiganim && before > kLands && before < kFliesOff;
    const float time = before + (lingering ? 0.5f : 1.5f) * engine::DeltaTime();
    frontEnd.controljigsawpiecewonamnimcount = time;
    // True only in the frame that crosses the moment. A step from 0.98 to 1.01 reaches 1, and the
    // next step, starting at 1.01, does not.
    const auto reaches = [&](float moment) { return before < moment && time >= moment; };

    if (reaches(kAppears)) ShowPiece();
    if (reaches(kLands) || reaches(kArrives)) VibrateForPuzzleSolved();
    if (time >= kAppears) Pose(time);
    frontEnd.MedalRunFade->SetHidden(false);
    frontEnd.MedalRunFade->SetColour({0, 0, 0, 0.9f * std::clamp(kEnds - time, 0.f, 1.f)});
    // This comes last because RestorePanel hides the veil that the lines above have just shown.
    if (time > kEnds) RestorePanel();
}

}  // namespace FrontEnd
