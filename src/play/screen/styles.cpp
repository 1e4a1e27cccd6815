/*
 * Keeps the visual styles as a table, copies the chosen row into the palette in grid, and repaints
 * controls from that palette. Createbackground comes first, because SetupColourSwatches picks one
 * of its frames. SetupColourSwatches changes no other control, so AdjustVisualStyle has to follow
 * it when the style changes on a screen that is already built. The active pack matters too: the
 * climber has a background of its own, and the old daily diamond gets a dark backing behind its
 * grid.
 */
#include "play/screen/styles.h"

#include <algorithm>

#include "engine/application.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "progress/settings.h"

namespace Grid {
namespace {

using engine::kBlack;
using engine::kWhite;

constexpr Color kGold = Color::FromBytes(254, 195, 67);
constexpr Color kDarkGold = Color::FromBytes(229, 175, 60);
constexpr Color kBlue = Color::FromBytes(46, 124, 173);
constexpr Color kCharcoal = Color::FromBytes(50, 49, 47);
constexpr Color kPurple = Color::FromBytes(134, 37, 188);
constexpr Color kOrange = Color::FromBytes(254, 56, 0);
constexpr Color kMapBlue = Color::FromBytes(46, 124, 210);
constexpr Color kBrown{0.2f, 0.1f, 0.05f};

struct BoxColours {
    Color up = kWhite;
    Color down = Nui::kMidGrey;
};
// Black at a tenth of full strength, and half of that while pressed, so a touch makes the box
// fainter.
constexpr BoxColours kShadedBox{{0, 0, 0, 0.1f}, {0, 0, 0, 0.05f}};

// A row in the table names only what differs from these defaults. The second style, for one, gets
// a white box that turns mid grey when pressed, white unfinished icons, no backing and no outline.
struct Style {
    Color tileLetters;
    // The bar's texts and the hints' icons.
    Color ink;
    BoxColours box;
    // A pale background takes dark clues without shadows.
    bool pale = false;
    // The opacity of the black behind the grid, used only for the old daily diamond; at 0 the
    // backing cannot be seen.
    float oldDiamondBacking = 0;
    // Reaches the map as maplockedcol.
    Color unfinishedIcons = kWhite;
    bool outlined = false;
};

// The first style keeps the free-tokens button opaque, as the other light styles do, so its caption reads.
constexpr std::array<Style, PlayerProgress::VisualStyleCount> kStyles{{
    {.tileLetters = kBlue, .ink = kBlue, .box = {kWhite, Nui::kFadedWhite}},
    {.tileLetters = kBlack, .ink = kBlack},
    {.tileLetters = kCharcoal,
     .ink = kBrown,
     .box = kShadedBox,
     .pale = true,
     .oldDiamondBacking = 0.7f,
     .unfinishedIcons = Nui::kMidGrey},
    {.tileLetters = kCharcoal, .ink = kPurple},
    {.tileLetters = kOrange, .ink = kOrange, .oldDiamondBacking = 0.5f},
    {.tileLetters = kCharcoal,
     .ink = kBrown,
     .box = kShadedBox,
     .pale = true,
     .oldDiamondBacking = 0.7f,
     .unfinishedIcons = kMapBlue,
     .outlined = true},
}};

// The climber's background follows those of the styles.
constexpr int kClimberBackground = PlayerProgress::VisualStyleCount;

// Brings a setting outside the table to its nearest end, so -1 gives the first style and 6 the
// last. Both kStyles and the background's frames are indexed with the answer.
int ChosenStyle() {
    return std::clamp(PlayerProgress::visualstyle, 0, PlayerProgress::VisualStyleCount - 1);
}

// The text's colour comes from the palette but the shadow's strength straight from the style
// table. If the palette has not been refilled after a change of style, the two disagree.
void ColourClueText(NuiBaseControl* text, NuiBaseControl* shadow) {
    text->SetColour(grid.cluetextcol);
    shadow->SetColour(kBlack.WithAlpha(kStyles[ChosenStyle()].pale ? 0 : 0.5f));
}

void ColourClueTexts() {
    const Titles::FlowTitle& question = titles.FactOfTheDayQuestion;
    ColourClueText(titles.puzzleTitle.label, titles.puzzleTitle.shadow);
    ColourClueText(titles.quotefallauthor.label, titles.quotefallauthor.shadow);
    ColourClueText(question.label, question.shadow);
    ColourClueText(question.remark, question.remarkshadow);
    ColourClueText(question.explanation, question.explanationshadow);
    // The length of the first array bounds all four, so the clues, the answers and their shadows
    // must have the same number of entries.
    for (int word = 0; word < std::ssize(grid.SevenWordsClueText); ++word) {
        ColourClueText(grid.SevenWordsClueText[word], grid.SevenWordsClueTextShadow[word]);
        ColourClueText(grid.SevenWordsAnswerText[word], grid.SevenWordsAnswerTextShadow[word]);
    }
}

void ColourTiles() {
    for (Titles::AnswerTiles& tile : titles.answertile) {
        tile.label->SetColour(grid.entercoltext);
        tile.answerbutton->SetDownColour(grid.entercoldown);
        tile.answerbutton->SetUpColour(kWhite);
    }
    const int section = playState.validGrids[0];
    // The section's range is tested before its codeword letters are refreshed, and the refresh is
    // left out while the map's zoom aim is anything but 0.
    if (AnyCodewords() && grid.mapzoomModeAim == 0 && section >= 0 && section < ActiveGeometry().sections) {
        Titles::UpDateCodewordGeneralLettersOnGridFromSolvedStatus(section, packState.puzzleplaying);
    }
}

void ColourButtons() {
    grid.freetokensbutton->SetDownColour(grid.hudboxcoldown);
    grid.freetokensbutton->SetUpColour(grid.hudboxcolup);
    // Icons and texts are painted from two palette entries, though SetupColourSwatches gives both
    // the style's ink.
    for (NuiPicture* icon : {info.BinIcon, info.RevealIcon, info.CrypticBinIcon, info.CrypticRevealIcon,
                             info.CrypticAlternateClueIcon, info.CrypticAlternateClueCycle}) {
        icon->SetColour(grid.iconscol);
    }
    for (NuiText* text :
         {grid.toggleLabel, info.progressText, info.BinCoinText, info.RevealCoinText, info.CrypticBinCoinText,
          info.CrypticRevealCoinText, info.CrypticAlternateClueCoinText}) {
        text->SetColour(grid.hudtextcol);
    }
}

}  // namespace

void Createbackground() {
    // A screen 400 wide and 1000 high has a ratio of 0.40 and counts as very tall; at 450 wide it
    // does not. Only the vertical scale grows then, from 1.25 to 1.45.
    const bool veryTall =
        static_cast<float>(engine::screen::Width()) < 0.41f * static_cast<float>(engine::screen::Height());
    // The order of the frames is a contract: the first six match the rows of kStyles, and the
    // climber's must stay last, at the index kClimberBackground.
    grid.background = ScreenBuilder(15).MultiPicture(
        {.id = "background",
         .layer = example.backgroundSolidRenderer,
         .frames = {"Background_Apw.png", "Background_Bpw.png", "Background_Cpw.png", "Background_Dpw.png",
                    "Background_Epw.png", "Background_Fpw.png", "Crossword Climber Background.png"},
         .scale = {1.25f, veryTall ? 1.45f : 1.25f}});
}

void SetupColourSwatches() {
    const Packs pack = packState.puzzleplaying;
    grid.background->SetTextureIndex(pack == Packs::CROSSWORDCLIMBER ? kClimberBackground : ChosenStyle());

    // From here to the style lookup the colours are the same for every style.
    grid.entercol = kGold;
    grid.entercoldown = kDarkGold;
    grid.entercoltextcontrast = grid.popuptextcol2 = kBlack;
    grid.greyedpuzzle = grid.whitesquares = grid.popupbuttoncolup = grid.popuptextcol = grid.mapopenedcol =
        kWhite;
    grid.popupbuttoncoldown = Nui::kFadedWhite;
    grid.questpopupcol = Nui::kMidGrey.WithAlpha(0.95f);

    const Style& style = kStyles[ChosenStyle()];
    grid.entercoltext = style.tileLetters;
    grid.hudboxcolup = style.box.up;
    grid.hudboxcoldown = style.box.down;
    grid.hudtextcol = grid.iconscol = style.ink;
    grid.cluetextcol = style.pale ? kBrown : kWhite;
    // In the third style the alpha is 0.7 for the old daily diamond and 0 for every other pack.
    // The control itself takes the colour when it is created or when AdjustVisualStyle runs.
    grid.gridbackgroundcolour =
        kBlack.WithAlpha(pack == Packs::OLDDAILYDIAMOND ? style.oldDiamondBacking : 0);
    grid.maplockedcol = style.unfinishedIcons;
    grid.usegridblackoutline = style.outlined;
}

// Reads the palette without refilling it, and uses the controls without testing that they exist.
// SetupColourSwatches and the building of the screen, titles and info bar must therefore come
// first.
void AdjustVisualStyle() {
    grid.viewModeChangedFlag = true;
    grid.forceupdateofmapspritecolours = true;
    grid.gridbackground->SetColour(grid.gridbackgroundcolour);
    ColourTiles();
    ColourButtons();
    ColourClueTexts();
    // On the map the letter sprites are left as they are.
    if (grid.viewMode != kMapView) ProcessLetterSprites();
}

}  // namespace Grid
