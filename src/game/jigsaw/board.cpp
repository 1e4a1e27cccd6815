/*
 * Builds the jigsaw's sprites once, fits them to the current picture and layout, and drives the
 * board frame by frame. Start must come first, since the other steps use the sprites and touch
 * area it makes. A layout pass chooses the table, sets scale and height, cuts the picture into
 * blocks and then sorts the tray. After that Update moves the pieces, marks the squares under them
 * and scrolls the tray. The sprites, scale and drag state are shared with the hand and the tray
 * through the global jigsaw.
 */
#include "data/pack_state.h"
#include "game/example.h"
#include "game/jigsaw/jigsaw.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/event_progress.h"

namespace Jigsaw {
namespace {

// The value of NoAdverts that the board was laid out for.
int adstate = 0;

void setupJigsawSprites() {
    const VkSprite* picture = SpriteExample::instance()->JigsawSpriteToClone;
    const VkSprite* backing = SpriteExample::instance()->BackgroundsTransparentSpriteToClone;
    const TextureAtlas::SubTexture& tile = example.backgroundBlendRenderer->Frame("tile.png");
    jigsaw.JigsawSprite = Nui::CloneSprite(picture, {.name = "jigsawsprite", .colour = kHalfWhite});
    jigsaw.LeftTrayMask = Nui::CloneSprite(backing, {.name = "lefttraymask", .frame = tile});
    jigsaw.RightTrayMask = Nui::CloneSprite(backing, {.name = "rightraymask", .frame = tile});
    jigsaw.LeftTrayMask->MakeDepthMask();
    jigsaw.RightTrayMask->MakeDepthMask();
    // Makes sprites for the largest layout, 192 blocks, so that changing layouts creates nothing.
    // A board of 6 by 8 uses the first 48 and leaves the rest hidden.
    for (int index = 0; index < kMostBlocks; ++index) {
        const std::string number = std::to_string(index);
        pieces& block = jigsaw.pictureblocks[index];
        block.pieceSprite = Nui::CloneSprite(picture, {.name = "piecesprite" + number});
        block.tileSprite = Nui::CloneSprite(backing, {.name = "tilesprite" + number, .frame = tile});
    }
}

void HideBlocks() {
    for (pieces& block : jigsaw.pictureblocks) {
        block.pieceSprite->SetActive(false);
        block.tileSprite->SetActive(false);
        block.highlighted = false;
    }
}

void CutIntoBlocks(const TextureAtlas::SubTexture& picture, bool shown) {
    const PieceTable& table = *jigsaw.PiecesPointer;
    const Vec2 count(table.columns, table.rows);
    const Vec2 uvStep = (picture.uvMax - picture.uvMin) / count;
    for (int index = 0; index < table.columns * table.rows; ++index) {
        // Counts along a row first: with six columns, index 7 is column 1 of row 1.
        const Vec2 cell(index % table.columns, index / table.columns);
        pieces& block = jigsaw.pictureblocks[index];
        // Centres the blocks around the picture's middle. With six columns, column 0 lies 2.5
        // pitches to the left and column 5 lies 2.5 to the right.
        block.home = Vec2(0, jigsaw.storeyadd) + BlockPitch() * (cell - (count - 1.f) / 2.f);
        block.pieceSprite->SetSize(picture.size() / count * jigsaw.storessize);
        block.pieceSprite->SetUVs(picture.uvMin + uvStep * cell, picture.uvMin + uvStep * (cell + 1.f));
        block.tileSprite->SetLocalPosition(Vec3(block.home, kBoardDepth));
        block.tileSprite->SetSize(Vec2(BlockPitch()));
        block.tileSprite->SetColour(kHalfWhite);
        block.tileSprite->SetActive(shown);
    }
}

void LayOutAndFillTray() {
    // Noted before the layout, so that Update lays the board out again only when NoAdverts changes
    // once more.
    adstate = PlayerProgress::NoAdverts;
    FixCoordsOfAllJigsawSprites(true, true);
    SortOuttheTray();
}

}  // namespace

void Start() {
    const Nui::Builder ui{.art = example.mainBlendRenderer,
                          .font = example.fontRenderer,
                          .parent = NuiRoot::Create("root", &example.host->node())};
    jigsaw.jigsawtouch = ui.TouchArea({.id = "jigsawtouch",
                                       .size = {800, 1200},
                                       .onBegan = OnBoardTouched,
                                       .onMoved = FollowTouch,
                                       .onAborted = DropPiece,
                                       .onEnded = DropPiece});
    DisableJigsawTouch();
    CreateTray(ui);
    setupJigsawSprites();
    SwitchOffJigsawGraphics();
}

void Update() {
    // Comes before the early return, because a reward can be owed when no jigsaw is being played.
    OfferOwedReward();
    if (packState.puzzleplaying != Packs::JIGSAW || !jigsaw.PiecesPointer) return;

    // A popup takes the touch away without a word.
    if (jigsaw.arrowstouched() || !jigsaw.jigsawtouch->isActive()) DropPiece();
    if (adstate != PlayerProgress::NoAdverts) LayOutAndFillTray();

    grid.gridtouch->SetHidden(true);
    grid.gridtouch->SetDisabled(true);
    titles.puzzleTitle.SetHidden(true);
    jigsaw.leftarrowbutton->SetDisabled(popup.doingPopup);
    jigsaw.rightarrowbutton->SetDisabled(popup.doingPopup);

    // The pieces must be moved first: the highlighting reads the positions at which their sprites
    // were just placed.
    UpdateJigsawPieces();
    HighlightSquaresOnBoard();
    ScrollTray();
}

bool CanShow(int layout, std::string_view picture) {
    return TableOfLayout(layout) && example.jigsawSolidRenderer->textureAtlas()->GetSubTexture(picture);
}

float BlockPitch() {
    // Needs a chosen table. At a scale of 0.7, a block of 128 gives a pitch of 89.6.
    return jigsaw.storessize * jigsaw.PiecesPointer->piecewidth;
}

void JigsawInitialiseScreen() {
    // Must precede the layout, which takes its table and picture from whichever jigsaw is current.
    if (jigsaw.doingthreejigsaw) flagsforthreejigsaw();
    LayOutAndFillTray();
    PlayerProgress::SetSaveJigsaw();
}

void SetCoordsAndSizesForJigsawSprites(const std::string& picture, bool docoords) {
    ReturnLoosePieces();
    // Scale and height are set before CutIntoBlocks, which works out the blocks' homes and sizes
    // from them.
    jigsaw.storessize = ByScreen(0.58f, 0.7f, 0.825f);
    jigsaw.storeyadd = ByScreen(20.f, -10.f, PlayerProgress::NoAdverts == 1 ? 40.f : 120.f);

    const TextureAtlas::SubTexture& frame = example.jigsawSolidRenderer->Frame(picture);
    jigsaw.JigsawSprite->SetFrame(frame);
    jigsaw.JigsawSprite->SetLocalPosition(0, jigsaw.storeyadd, kBoardDepth);
    jigsaw.JigsawSprite->SetLocalScale(jigsaw.storessize);
    jigsaw.JigsawSprite->SetActive(docoords);

    // Hides the whole set first, so that blocks beyond the new layout's count do not linger from a
    // larger one.
    HideBlocks();
    CutIntoBlocks(frame, docoords);
    LayOutTray(docoords);
}

void SwitchOffJigsawGraphics() {
    for (VkSprite* sprite : {jigsaw.JigsawSprite, jigsaw.LeftTrayMask, jigsaw.RightTrayMask})
        sprite->SetActive(false);
    HideBlocks();
    jigsaw.traypicture->SetHiddenRecursive(true);
}

void DisableJigsawTouch() {
    jigsaw.jigsawtouch->SetDisabled(true);
}

}  // namespace Jigsaw
