// Picking a piece up, dragging it and dropping it, and where every piece is drawn meanwhile.
#include <algorithm>
#include <utility>
#include "engine/vector_math.h"

#include "engine/clock.h"
#include "frontend/effects/haptics.h"
#include "game/example.h"
#include "game/jigsaw/jigsaw.h"
#include "game/sfx.h"

namespace Jigsaw {
namespace {

using enum piecestatus;

constexpr float kPieceDepth = 11;
constexpr float kHandDepth = 1;
// Progress per second, so a lift or a flight back takes about a quarter of a second.
constexpr float kAnimationSpeed = 4;
// Must be above 0, since Advance takes 0 to mean that nothing is running.
constexpr float kJustStarted = 0.001f;
// Distances from the tray's middle, at scale 1.
constexpr Vec2 kTrayReach{300, 140};
constexpr float kMiddlePlaceReach = 120;
constexpr float kShownReach = 340;
constexpr Color kUnderPiece = Color::FromBytes(255, 235, 4).WithAlpha(0.25f);

const std::vector<int>& BlocksOf(int piece) {
    return jigsaw.PiecesPointer->pieces[piece];
}

void DrawPiece(int piece, Vec2 centre, float scale, float depth) {
    const Vec2 home = HomeOf(piece);
    for (const int index : BlocksOf(piece)) {
        const pieces& block = jigsaw.pictureblocks[index];
        // Shrinks the piece around its own middle: a block whose home is 40 to the right of it is
        // drawn 20 to the right at scale 0.5.
        const Vec2 at = centre + (block.home - home) * scale;
        block.pieceSprite->SetLocalPosition(Vec3(at, depth));
        block.pieceSprite->SetLocalScale(scale);
        // Tested for each block by itself, so a piece at the tray's edge can be partly shown. A
        // piece in the hand or in flight is not cut off.
        const bool scrolledOut =
            CurrentPieces()[piece] == IN_TRAY && std::abs(at.x) > kShownReach * jigsaw.storessize;
        block.pieceSprite->SetActive(!scrolledOut);
    }
}

// From 0, in its slot, to 1, in the hand.
void DrawLifted(int piece, float lift, float depth) {
    const Vec2 slot = SlotPosition(FindTraySlotForPiece(piece));
    // The finger is kept relative to the tray's middle and at scale 1, so it is scaled up here and
    // the slot's height added. At a scale of 0.7 the lift of 200 becomes 140.
    const Vec2 hand = Vec2(0, slot.y) + jigsaw.storessize * (jigsaw.movinghandcoords + Vec2(0, kLift));
    DrawPiece(piece, glm::mix(slot, hand, lift), std::lerp(TrayScale(), 1.f, lift), depth);
}

void Advance(float& animation) {
    // The clamp lands on exactly 1, which HighlightSquaresOnBoard compares against with ==.
    if (animation > 0) animation = std::min(animation + kAnimationSpeed * engine::DeltaTime(), 1.f);
}

void HighlightSquareAt(Vec2 position) {
    const PieceTable& table = *jigsaw.PiecesPointer;
    // Rounds to the nearest square, counted from block 0. With a pitch of 90, a block 50 to the
    // right gives 0.56 + 0.5, so column 1, while 40 to the right still gives column 0.
    const Vec2 cell = glm::floor((position - jigsaw.pictureblocks[0].home) / BlockPitch() + 0.5f);
    // A block off the board marks nothing, so a piece hanging over the edge does not get all its
    // squares.
    if (cell.x < 0 || cell.x >= table.columns || cell.y < 0 || cell.y >= table.rows) return;
    jigsaw.pictureblocks[engine::ToInt(cell.y * table.columns + cell.x)].highlighted = true;
}

}  // namespace

// Takes the middle of the piece's bounding box, not the average of its blocks. A row of three with
// one more block above its left end has its middle at column 1, half a row up. The piece must have
// at least one block.
Vec2 HomeOf(int piece) {
    Vec2 lowest = jigsaw.pictureblocks[BlocksOf(piece).front()].home;
    Vec2 highest = lowest;
    for (const int block : BlocksOf(piece)) {
        lowest = glm::min(lowest, jigsaw.pictureblocks[block].home);
        highest = glm::max(highest, jigsaw.pictureblocks[block].home);
    }
    return (lowest + highest) / 2.f;
}

void FollowTouch(const CustomTouch& touch) {
    const engine::Camera& camera = *example.referenceCamera;
    const Vec2 finger = touch.position * camera.orthographicSize() * Vec2(camera.aspect(), 1);
    // With an empty hand only a new touch moves the point. After a wrong drop it therefore stays
    // where the piece was let go, and the flight back starts from there.
    if (jigsaw.piecemoving != kNoPiece || touch.phase == engine::TouchPhase::Began)
        jigsaw.movinghandcoords = (finger - jigsaw.traypicture->localPosition()) / jigsaw.storessize;
}

void OnBoardTouched(const CustomTouch& touch) {
    // Ends a flight still under way, so that no more than one piece is out of the tray.
    ReturnLoosePieces();
    FollowTouch(touch);
    const Vec2 at = jigsaw.movinghandcoords;
    if (jigsaw.arrowstouched() || std::abs(at.x) >= kTrayReach.x || std::abs(at.y) >= kTrayReach.y) return;
    SetPieceInHand(at.x <= -kMiddlePlaceReach ? 0 : at.x < kMiddlePlaceReach ? 1 : 2);
}

void SetPieceInHand(int place) {
    // Places count from what is scrolled into view: with slot 3 on the left, place 2 is slot 5. A
    // slot beyond the list is an empty place and is ignored.
    const int slot = place + jigsaw.trayslotcurrentlyshowninleftplace;
    if (slot >= std::ssize(jigsaw.whatsinthetray)) return;
    FrontEnd::VibrateForButtonPress();
    Sfx::Play("selectletter");
    jigsaw.piecemoving = jigsaw.whatsinthetray[slot];
    CurrentPieces()[jigsaw.piecemoving] = MOVING_WITH_TOUCH;
    jigsaw.controlscaletomove = kJustStarted;
}

void DropPiece() {
    // Empties the hand at once, so a second call for the same drag returns on the next line.
    const int piece = std::exchange(jigsaw.piecemoving, kNoPiece);
    if (piece == kNoPiece) return;
    jigsaw.controlscaletomove = 0;
    // Goes by the marks left by HighlightSquaresOnBoard. Those are made only once the lift is
    // complete, so a quick tap sends the piece back.
    if (std::ranges::all_of(BlocksOf(piece),
                            [](int block) { return jigsaw.pictureblocks[block].highlighted; })) {
        LockPiece(piece);
        FrontEnd::VibrateForPuzzleSolved();
        Sfx::Play("questprogress");
        SortOuttheTray();
    } else {
        CurrentPieces()[piece] = GOING_BACK_TO_TRAY;
        FrontEnd::VibrateForTreasureChestRattle();
        Sfx::Play("zoom");
        jigsaw.controlscaletodrop = kJustStarted;
    }
}

void ReturnLoosePieces() {
    for (piecestatus& status : CurrentPieces()) {
        // Goes by status and not by piecemoving, which DropPiece has already cleared for a piece
        // in flight.
        if (status == MOVING_WITH_TOUCH || status == GOING_BACK_TO_TRAY) status = IN_TRAY;
    }
    jigsaw.piecemoving = kNoPiece;
    jigsaw.controlscaletomove = 0;
    jigsaw.controlscaletodrop = 0;
}

void UpdateJigsawPieces() {
    Advance(jigsaw.controlscaletomove);
    Advance(jigsaw.controlscaletodrop);
    // Done before drawing, so a piece whose flight has ended is drawn in its slot in this same
    // frame.
    if (jigsaw.controlscaletodrop >= 1) ReturnLoosePieces();

    for (int piece = 0; piece < jigsaw.NumJigsawPieces; ++piece) {
        switch (CurrentPieces()[piece]) {
            case LOCKED_ON_BOARD: DrawPiece(piece, HomeOf(piece), 1, kPieceDepth); break;
            case IN_TRAY: DrawLifted(piece, 0, kPieceDepth); break;
            case MOVING_WITH_TOUCH: DrawLifted(piece, jigsaw.controlscaletomove, kHandDepth); break;
            // The flight is the lift run backwards: a quarter of the way back is drawn as a lift
            // of 0.75.
            case GOING_BACK_TO_TRAY: DrawLifted(piece, 1 - jigsaw.controlscaletodrop, kHandDepth); break;
            case SWITCHED_OFF:
                for (const int block : BlocksOf(piece))
                    jigsaw.pictureblocks[block].pieceSprite->SetActive(false);
                break;
        }
    }
    jigsaw.LeftTrayMask->SetActive(jigsaw.piecemoving == kNoPiece);
    jigsaw.RightTrayMask->SetActive(jigsaw.piecemoving == kNoPiece);
}

void HighlightSquaresOnBoard() {
    // The squares of a wrong drop stay marked while the piece flies back, and fade from red.
    const float back = jigsaw.controlscaletodrop;
    if (back == 0) {
        for (pieces& block : jigsaw.pictureblocks) block.highlighted = false;
    }
    if (jigsaw.piecemoving != kNoPiece && jigsaw.controlscaletomove == 1) {
        for (const int block : BlocksOf(jigsaw.piecemoving))
            HighlightSquareAt(Vec2(jigsaw.pictureblocks[block].pieceSprite->localPosition()));
    }
    // Starts as solid red and ends as kHalfWhite, so the marks vanish without a jump. Halfway, at
    // 0.5, the colour is (1, 0.5, 0.5, 0.75).
    const Color mark = back > 0 ? Color(1, back, back, 1 - back / 2) : kUnderPiece;
    for (const pieces& block : jigsaw.pictureblocks)
        block.tileSprite->SetColour(block.highlighted ? mark : kHalfWhite);
}

}  // namespace Jigsaw
