/*
 * Runs the letter tiles under the grid, either as a shuffled pool that holds a word's letters or
 * as a fixed keyboard. Bringing the tiles on puts letters on the labels, lays the tiles out in
 * rows and then shows the hint buttons that suit the family. The layout stores its row heights in
 * titles, and a touch or release works out a tile's place from them, so a layout must have run
 * before tiles are raised or lowered. No separate record of the letters is kept: the label's text
 * is the tile's letter, and a hidden button marks the tile as taken.
 */
#include "play/words/answer_tiles.h"

#include <fmt/core.h>

#include "data/store/sizes.h"
#include "engine/random.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "progress/puzzle_status.h"
#include "support/try.h"

namespace Titles {
namespace {

using TextDataCreator::alphabetSize;

constexpr int kKeysPerRow = 9;
constexpr int kShuffleSwaps = 20;
constexpr float kLabelScale = 0.675f;
constexpr float kLabelY = 32;
// A tile rests this far below its row's height.
constexpr float kRestDrop = 6;

bool UsesKeyboard() {
    return AnyCodewords() || AnyCryptograms();
}

// A pool fills two rows, so that 12 letters stand 6 to a row.
int TilesPerRow() {
    return UsesKeyboard() ? kKeysPerRow : Grid::ActiveGeometry().poolSize / 2;
}

float RestingHeight(int tilenum) {
    // Whole-number division gives the row. On a keyboard with its top row at -372 and the second
    // at -426, key 20 is in row 2 and rests at -372 - 2 * 54 - 6 = -486.
    const float rowGap = titles.answertiley1 - titles.answertiley2;
    return titles.answertiley1 - static_cast<float>(tilenum / TilesPerRow()) * rowGap - kRestDrop;
}

struct TileLayout {
    float scale = 1;
    float firstX = 0;
    float spacing = 0;
    float topRowY = 0;
    float rowGap = 0;
    float labelY = kLabelY;
};

TileLayout PoolLayout() {
    const float scale = ByScreen(0.85f, 1.f, 1.3f);
    TileLayout layout{.scale = scale,
                      .firstX = ByScreen(-180.f, -180.f, -234.f),
                      .spacing = ByScreen(72.f, 72.f, 93.6f),
                      .topRowY = ByScreen(-406.f, -440.f, -430.f),
                      .rowGap = ByScreen(52.7f, 62.f, 93.6f),
                      .labelY = kLabelY * scale};
    // Seven to a row stand closer. With a spacing of 62 they run from -186 to 186, so the row
    // stays centred, as six do from -180 to 180 with a spacing of 72.
    if (TilesPerRow() > 6) {
        layout.spacing = ByScreen(62.f, 62.f, 93.6f);
        // The cryptic pool makes room for its two buttons on the right.
        layout.firstX = AnyCryptic() ? layout.firstX - 45 : -3 * layout.spacing;
    }
    return layout;
}

TileLayout KeyboardLayout() {
    // Nine keys reach four spacings to either side of the middle: -216 to 216 for a spacing of 54.
    const float spacing = ByScreen(54.f, 54.f, 72.f);
    return {.scale = ByScreen(0.9f, 0.9f, 1.05f),
            .firstX = -4 * spacing,
            .spacing = spacing,
            .topRowY = ByScreen(-352.f, -372.f, -372.f),
            .rowGap = spacing};
}

// Shows the first `count` tiles and hides the others.
void LayOut(const TileLayout& layout, int count) {
    // These must be set before the loop, as RestingHeight reads the two heights back. The
    // difference between them serves as the gap for further rows too.
    titles.answertilescale = layout.scale;
    titles.answertiley1 = layout.topRowY;
    titles.answertiley2 = layout.topRowY - layout.rowGap;
    for (int index = 0; index < kTileCount; ++index) {
        AnswerTiles& tile = titles.answertile[index];
        tile.SetShown(index < count);
        if (index >= count) continue;
        tile.answerbutton->SetLocalPosition(
            layout.firstX + layout.spacing * static_cast<float>(index % TilesPerRow()), RestingHeight(index));
        tile.answerbutton->SetScale(layout.scale);
        tile.label->SetScale(kLabelScale * layout.scale);
        tile.label->SetLocalPositionY(layout.labelY);
    }
}

// Pads the needed letters with random ones and shuffles them, never leaving the first letter in front.
void FillPool(int needed, int size) {
    std::string pool;
    int seed = 0;
    // The needed letters are read back from the labels of the first tiles, so the caller must have
    // put them there. Their codes add up to the seed: C, A and B give 67 + 65 + 66 = 198.
    for (int index = 0; index < needed; ++index) {
        pool += titles.answertile[index].letter();
        seed += pool.back();
    }
    engine::SeedRandom(seed);
    if (pool.empty()) return;
    while (std::ssize(pool) < size) pool += static_cast<char>('A' + engine::RandomInt(0, alphabetSize));

    const char first = pool.front();
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int a = engine::RandomInt(0, size);
        const int b = engine::RandomInt(0, size);
        std::swap(pool[a], pool[b]);
    }
    if (pool.front() == first) std::swap(pool[0], pool[1]);

    for (int index = 0; index < size; ++index) {
        setAnswerTileLetter(index, pool[index]);
        // Codewords leave their used keys tinted.
        titles.answertile[index].answerbutton->SetUpColour(engine::kWhite);
    }
}

void BringOnKeyboard(int anslen) {
    grid.navButtonsContainer->SetHiddenRecursive(true);
    titles.answerlength = anslen;
    // For 0 the keys are neither relettered nor moved; just the navigation buttons and the length
    // change.
    if (anslen == 0) return;
    // A pool may have left its own letters on these labels.
    for (int key = 0; key < alphabetSize; ++key) setAnswerTileLetter(key, static_cast<char>('A' + key));
    titles.answertile[kBlankKey].label->SetText("");
    LayOut(KeyboardLayout(), kTileCount);
}

void SetCrypticHintsHidden(bool hidden) {
    Nui::SetHiddenRecursive(
        {info.CrypticAlternateClueButton, info.CrypticBinLettersButton, info.CrypticRevealALetterButton},
        hidden);
}

void HideHints() {
    Nui::SetHiddenRecursive({info.BinLettersButton, info.RevealALetterButton}, true);
    SetCrypticHintsHidden(true);
}

void ShowMainHints() {
    info.BinLettersButton->SetHiddenRecursive(false);
    Info::SwitchOnRevealAletterButton();
    SetCrypticHintsHidden(true);
    // bringOnAnswerTiles has already shown the logo for that one pack, so it is hidden here for
    // the others alone.
    if (packState.puzzleplaying != Packs::FOTD) grid.FOTDlogo->SetHiddenRecursive(true);
}

void ShowCrypticHints() {
    info.RevealCoinorAd->SetTextureIndex(0);
    const Example::ScreenType screen = Example::GetScreenType();
    // On a tall screen the three buttons stand in a row at -120, 0 and 120. A normal screen
    // changes their height alone, and on others they stay put.
    float tallX = -120;
    for (NuiButton* button :
         {info.CrypticAlternateClueButton, info.CrypticBinLettersButton, info.CrypticRevealALetterButton}) {
        if (screen == Example::ScreenType::NORMAL) button->SetLocalPositionY(-476);
        if (screen == Example::ScreenType::TALL) button->SetLocalPosition(tallX, -640);
        tallX += 120;
    }
    SetCrypticHintsHidden(false);
}

void BringOnPool(int anslen) {
    const bool oldDaily = packState.puzzleplaying == Packs::OLDDAILYDIAMOND;
    // The status is brought up to date first, because the completeness test below depends on it.
    if (oldDaily) PlayerProgress::UpdateStatusOfCurrentPuzzle();
    if (oldDaily && PlayerProgress::IsCurrentPuzzleComplete()) {
        Grid::startNavButtons();
    } else {
        grid.navButtonsContainer->SetHiddenRecursive(!grid.lookatanswers);
    }

    const int size = Grid::ActiveGeometry().poolSize;
    titles.answerlength = anslen;
    FillPool(anslen, size);
    // Without a word the count is 0, which hides every tile but still stores the heights.
    LayOut(PoolLayout(), anslen > 0 ? size : 0);

    if (anslen == 0) return HideHints();
    if (AnyCryptic()) return ShowCrypticHints();
    ShowMainHints();
    Info::SetupButtonsForCrosswords();
}

}  // namespace

void CreateAnswerTiles() {
    for (int index = 0; index < kTileCount; ++index) {
        const Nui::Builder ui = Grid::ScreenBuilder(index < 6 ? 9 : index < 18 ? 8 : 7);
        AnswerTiles& tile = titles.answertile[index];
        // These positions are provisional, and LayOut replaces them. The handlers capture index by
        // value, so a button goes on reporting its own number after the loop.
        tile.answerbutton = ui.Button({.id = fmt::format("answertile{}", index),
                                       .at = {60 * index - 300, -474},
                                       .frame = "CrosswordSquare.png",
                                       .downColour = grid.entercoldown,
                                       .downTouchOffset = 40,
                                       .onActive = [index] { AnswerTileTouched(index); },
                                       .onAborted = [index] { AnswerTileEnded(index); },
                                       .onTap =
                                           [index] {
                                               FrontEnd::VibrateForButtonPress();
                                               AnswerTilePressed(index, kNextPlace);
                                           }});
        tile.label = ui.Under(tile.answerbutton)
                         .Text({.id = fmt::format("label{}", index),
                                .at = {0, kLabelY},
                                .text = "A",
                                .scale = kLabelScale,
                                .colour = grid.entercoltext});
        tile.SetShown(false);
    }
}

bool IsTile(std::string_view label, int tilenum) {
    Try::CatchIndexOutOfRangeException(label, titles.answertile, tilenum, false);
    return tilenum >= 0 && tilenum < std::ssize(titles.answertile);
}

void setAnswerTileLetter(int slot, char letter) {
    if (!IsTile("6.1", slot)) return;
    titles.answertile[slot].label->SetText({&letter, 1});
}

void bringOnAnswerTiles(int anslen) {
    if (packState.puzzleplaying == Packs::FOTD) grid.FOTDlogo->SetHiddenRecursive(false);
    switch (ActiveFamily()) {
        case PackFamily::Cryptograms: return bringOnAnswerTilesForCryptograms(anslen);
        case PackFamily::Codewords:
            BringOnKeyboard(anslen);
            ShowMainHints();
            return Info::SetupButtonsForCodewords();
        // Quotefalls and word slides bring on no tiles here, so the number is not used and just
        // the hints change.
        case PackFamily::Quotefalls: ShowMainHints(); return Info::SetupButtonsForQuotefalls();
        case PackFamily::WordSlide: ShowMainHints(); return Info::SetupButtonsForWordSlide();
        default: return BringOnPool(anslen);
    }
}

void bringOnAnswerTilesForCryptograms(int anslen) {
    titles.puzzleTitle.SetHidden(true);
    BringOnKeyboard(anslen);
    // Clears tints left on the keys by codewords. BringOnKeyboard leaves the colours alone because
    // codewords keep them.
    for (AnswerTiles& key : titles.answertile) key.answerbutton->SetUpColour(engine::kWhite);
    ShowMainHints();
    Info::SetupButtonsForCryptograms();
}

int SwitchOnNextAvailableAnswerTile(char ch) {
    // Of two hidden tiles with the same letter the lower-numbered one comes back. Tiles beyond the
    // pool are not searched.
    for (int index = 0; index < Grid::ActiveGeometry().poolSize; ++index) {
        AnswerTiles& tile = titles.answertile[index];
        if (tile.shown() || tile.letter() != ch) continue;
        tile.SetShown(true);
        return index;
    }
    return -1;
}

void SwitchOffAnswerTiles() {
    // In these kinds the tiles, clue and hints stay as they are.
    if (Grid::IsOneWordPuzzle() || Grid::HasOwnBoard()) return;
    SwitchOffAnswerButtons();
    ShowIdlePrompt();
    SetClueArrowsHidden(true);
    HideHints();
    grid.FOTDlogo->SetHiddenRecursive(true);
    // Away from the puzzle view, or before a first puzzle has been beaten, the navigation buttons
    // are not started.
    if (grid.viewMode == Grid::kPuzzleView && PlayerProgress::HasPlayerBeatenFirstPuzzle())
        Grid::startNavButtons();
}

void SwitchOffAnswerButtons() {
    for (AnswerTiles& tile : titles.answertile) tile.SetShown(false);
}

void DisableEnableAnswerTiles(bool disabled) {
    for (int index = 0; index < kTileCount; ++index) {
        NuiButton& button = *titles.answertile[index].answerbutton;
        // A press that is dropped raises no event that would lower the tile.
        if (disabled && button.isDown()) AnswerTileEnded(index);
        button.SetDisabledRecursive(disabled);
    }
    titles.prevcluebox->SetDisabledRecursive(disabled);
    titles.nextcluebox->SetDisabledRecursive(disabled);
}

void AnswerTileTouched(int tilenum) {
    if (!IsTile("14", tilenum)) return;
    // Measured from the resting height, not from where the tile is, so a repeated touch does not
    // lift it further. A key rises by 10 and a pool tile by 40.
    titles.answertile[tilenum].answerbutton->SetLocalPositionY(RestingHeight(tilenum) +
                                                               (UsesKeyboard() ? 10.f : 40.f));
}

void AnswerTileEnded(int tilenum) {
    if (!IsTile("14", tilenum)) return;
    titles.answertile[tilenum].answerbutton->SetLocalPositionY(RestingHeight(tilenum));
}

}  // namespace Titles
