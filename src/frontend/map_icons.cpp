/*
 * Prepares the section map's icons once and then only switches them on and off. CreatePuzzleMap
 * caches where each picture lies in the atlas and clones one sprite for each square of the giant
 * map, with one more for the highlight. SetpuzzleMapContainerHiddenRecursive later reuses that one
 * set for both map sizes, by activating all of the icons or just the leading ones. It uses every
 * sprite without a null check, so creation has to come first.
 */
#include <fmt/format.h>

#include "data/packs.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"

namespace FrontEnd {
namespace {

constexpr int kMapSide = FamilyInfo(PackFamily::Raruriz).mapColumns;
// The nested loops in CreatePuzzleMap fill slot row * kMapSide + column, so only a square count
// fills the sprite array exactly, with no gap and no overrun.
static_assert(kMapSide * kMapSide == TextDataCreator::RARURIZSNUMPERPACK, "the giant map is square");
constexpr float kIconStep = 34.7f;
constexpr int kSmallMapIcons = 100;

// Pictures 5 to 10 are the frames of the special section's animation; the last is the highlight.
constexpr std::array<std::string_view, kMapIconPictures> kPictures{
    "Icon_Map_Al.png",           "Icon_Map_Open.png",         "Icon_Map_Played.png",
    "Icon_Map_Compleat.png",     "Icon_Map_Compleat.png",     "Icon_Map_SpecialAnim1.png",
    "Icon_Map_SpecialAnim2.png", "Icon_Map_SpecialAnim3.png", "Icon_Map_SpecialAnim2.png",
    "Icon_Map_SpecialAnim1.png", "Icon_Map_SpecialAnim1.png", "Icon_Map_Al3.png",
    "Icon_Map_Al4.png",          "Icon_Map_Advert.png",       "Icon_Map_QuestionMark.png",
    "Icon_Map_EasterEgg.png",    "Mode Button Active.png"};

// The containers may still be null, and then nothing is touched. The masks, squares and letters
// have no check of their own, so they must exist whenever SpecialModeContainer does.
void HideSpecialModeLayers() {
    if (grid.SpecialModeContainer) {
        grid.SpecialModeContainer->SetHiddenRecursive(true);
        grid.SpecialTopMaskAsSprite->SetActive(false);
        grid.SpecialBottomMaskAsSprite->SetActive(false);
        for (VkSprite* square : grid.SpecialModeSquaresAsSprite) square->SetActive(false);
        for (VkSprite* letter : grid.SpecialModeTextAsSprite) letter->SetActive(false);
    }
    if (grid.SevenWordsContainer) grid.SevenWordsContainer->SetHiddenRecursive(true);
}

}  // namespace

void CreatePuzzleMap() {
    frontEnd.puzzleBackgroundContainer =
        Nui::Builder{.parent = example.root}.Container({.id = "puzzleBackgroundContainer", .hidden = true});

    const NuiControlRenderer& atlas = *example.gridBlendRenderer;
    // A picture's number is its place in kPictures, and the three cached arrays share that
    // numbering, so reordering the table changes what each number shows.
    for (int picture = 0; picture < kMapIconPictures; ++picture) {
        const TextureAtlas::SubTexture frame = atlas.Frame(kPictures[picture]);
        frontEnd.puzzleMapIconSpritesminUV[picture] = frame.uvMin;
        frontEnd.puzzleMapIconSpritesmaxUV[picture] = frame.uvMax;
        frontEnd.puzzleMapIconSpritesSize[picture] = frame.size();
    }

    const VkSprite* original = SpriteExample::instance()->MainAtlasSpriteToClone;
    const TextureAtlas::SubTexture locked = atlas.Frame(kPictures.front());
    for (int row = 0; row < kMapSide; ++row) {
        for (int column = 0; column < kMapSide; ++column) {
            // Names put the column first, while the array goes row by row. The icon for column 2
            // of row 1 is named "2,1", sits at x -314 + 69.4 = -244.6 and y 317.3 - 34.7 = 282.6,
            // and fills slot kMapSide + 2.
            const std::string name = fmt::format("{0},{1}", column, row);
            const Vec3 at{-314 + kIconStep * column, 317.3f - kIconStep * row, 0};
            frontEnd.puzzleMapIconSprites[row * kMapSide + column] =
                Nui::CloneSprite(original, {.name = name, .at = at, .frame = locked});
        }
    }
    frontEnd.highlightflashingpuzzlesprite =
        Nui::CloneSprite(original, {.name = "highlightflashingpuzzlesprite",
                                    .frame = atlas.Frame(kPictures.back()),
                                    .colour = {0, 0, 0, 0.5f}});
}

void SetpuzzleMapContainerHiddenRecursive(bool hidden) {
    if (hidden) HideSpecialModeLayers();

    const bool smallMap = IsItA10x10Puzzle();
    for (int icon = 0; icon < std::ssize(frontEnd.puzzleMapIconSprites); ++icon) {
        // Icons from 100 upwards are switched off even when a small map is shown, so none stay
        // behind from a giant map shown earlier.
        frontEnd.puzzleMapIconSprites[icon]->SetActive(!hidden && (!smallMap || icon < kSmallMapIcons));
    }
    if (!smallMap) frontEnd.highlightflashingpuzzlesprite->SetActive(false);
}

}  // namespace FrontEnd
