// The climber's controls and sprites. Its per-frame step places most of them.
#include <fmt/core.h>

#include "data/text_handler.h"
#include "game/example.h"
#include "play/grid.h"

namespace Grid {
namespace {

constexpr std::string_view kCellFrame = "CrosswordSquareOutlined_A.png";
// The masks hide whatever lies deeper than the panel.
constexpr float kPanelDepth = 12;
// Deeper than the masks, so cells and slots vanish behind them at the top and bottom of the view.
constexpr float kChainDepth = 15;
// For the dark text that lies behind each white one.
constexpr Color kShade{0, 0, 0, 0.5f};

// The clear colour leaves nothing of the mask itself to see; it only hides what is deeper. The
// position given here is a starting value, as PlaceMasks sets it again in every frame.
VkSprite* MakeMask(std::string_view name, Vec3 at, Vec2 scale) {
    VkSprite* mask = Nui::CloneSprite(SpriteExample::instance()->mainlayerspriteToClone,
                                      {.name = name,
                                       .at = at,
                                       .frame = example.gridBlendRenderer->Frame(kCellFrame),
                                       .scale = scale,
                                       .colour = engine::kClear});
    mask->MakeDepthMask();
    return mask;
}

// Hangs the line, the progress box, the texts and the button under one picture that is itself
// invisible, so that they can be placed as a group.
void CreateLowerPanel(const Nui::Builder& panel) {
    grid.SpecialBottomMask = panel.Picture({.id = "SpecialBottomMask",
                                            .at = {0, -610},
                                            .frame = kCellFrame,
                                            .scale = 0.01f,
                                            .colour = engine::kClear});
    const Nui::Builder ui = panel.Under(grid.SpecialBottomMask);
    grid.SpecialBottomMaskLine = ui.Picture(
        {.id = "SpecialBottomMask", .at = {0, 300}, .frame = "CrosswordSquare_A.png", .scale = {20, 0.05f}});
    grid.SpecialModeProgressBox = ui.Picture(
        {.id = "SpecialModeProgressBox", .at = {264, 332}, .frame = "Button_B.png", .scale = 0.5f});
    grid.SpecialModeProgressBoxText = ui.Under(grid.SpecialModeProgressBox)
                                          .Text({.id = "SpecialModeProgressBoxText",
                                                 .at = {0, 20},
                                                 .scale = 0.415f,
                                                 .colour = grid.hudtextcol});

    // Makes one half of a text pair. The white text is a child of the dark one, offset by -3, 3,
    // so moving the dark one moves both. The words are not shared: whoever changes them has to set
    // them on both, as ShowClueText does.
    const auto line = [&](std::string_view id, NuiBaseControl* parent, Vec2 at, float width, Color colour) {
        return ui.FlowingText({.id = id,
                               .parent = parent,
                               .at = at,
                               .width = width,
                               .scale = 0.6f,
                               .colour = colour,
                               .lineSpacing = 0.8f});
    };
    // The height only holds until the first step, as CCPlayNowAnimControl sets it in every frame
    // to add the intro's bob.
    grid.descriptiontext = line("descriptiontext", ui.parent, {0, ByScreen(296, 280, 280)}, 680, kShade);
    grid.descriptionshadowtext =
        line("descriptionshadowtext", grid.descriptiontext, {-3, 3}, 680, engine::kWhite);
    grid.timelefttext = line("timelefttext", ui.parent, {0, ByScreen(254, 230, 230)}, 600, kShade);
    grid.timeleftshadowtext = line("timeleftshadowtext", grid.timelefttext, {-3, 3}, 600, engine::kWhite);

    // Shown during the intro only. Redraw hides it together with its label, which is its child.
    grid.playnowButton = ui.Button({.id = "playnowButton",
                                    .at = {0, ByScreen(154, 110, 110)},
                                    .frame = "Button_B.png",
                                    .downColour = Nui::kFadedWhite,
                                    .onTap = OnClimberPlayNow});
    grid.playnowLabel = ui.Under(grid.playnowButton)
                            .Text({.id = "playnowLabel",
                                   .at = {0, 30},
                                   .text = TextHandler::GetString("playnowMess"),
                                   .scale = 0.6f,
                                   .colour = grid.hudtextcol});
}

// Makes a pool of squares and letters that belong to no fixed cell of the chain. DrawCells places
// the square and the letter of one index together, and switches off the pairs it does not need.
void CreateChainCells() {
    const SpriteExample& templates = *SpriteExample::instance();
    for (int cell = 0; cell < std::ssize(grid.SpecialModeSquaresAsSprite); ++cell) {
        const std::string name = std::to_string(cell);
        // A provisional layout, 11 to a row: cell 25 falls in column 3 of row 2, at -300 + 168 =
        // -132 and 200 - 112 = 88.
        const Vec3 at(-300 + 56 * (cell % 11), 200 - 56 * (cell / 11), kChainDepth);
        grid.SpecialModeTextAsSprite[cell] = Nui::CloneSprite(
            templates.mainlayertextspriteToClone, {.name = name, .at = at, .scale = 0.7f, .colour = kShade});
        grid.SpecialModeSquaresAsSprite[cell] = Nui::CloneSprite(
            templates.mainlayerspriteToClone, {.name = name,
                                               .at = at,
                                               .frame = example.gridBlendRenderer->Frame(kCellFrame),
                                               .colour = engine::kWhite.WithAlpha(0.5f)});
    }
}

// The builder passed in sets the parent to the moving container and the depth to 13, which the
// prizes take over. That is nearer than the chain but still behind the masks.
void CreateSlotsAndPrizes(const Nui::Builder& ui) {
    for (int slot = 0; slot < std::ssize(grid.SpecialModeButtons); ++slot) {
        // No position is given, since PlaceSlots lays the buttons over the current clue. The index
        // is captured by value, so each button puts back the letter of its own slot after the loop
        // has ended.
        NuiButton* button = ui.Button({.id = "progressbox",
                                       .frame = kCellFrame,
                                       .downColour = Nui::kMidGrey,
                                       .depth = kChainDepth,
                                       .onTap = [slot] { CrosswordClimberPutALetterBack(slot); }});
        grid.SpecialModeButtons[slot] = button;
        grid.SpecialModeButtonsText[slot] =
            ui.Under(button).Text({.id = fmt::format("SpecialModeButtonsText{}", slot),
                                   .at = {0, 32},
                                   .scale = 0.7f,
                                   .colour = engine::kBlack});
    }
    // A depth of 14 puts the line in front of the cells at 15 and behind the prize at 13.
    grid.SpecialMiniPrizeConnectingLine = ui.Picture({.id = "SpecialMiniPrizeConnectingLine",
                                                      .frame = "CrosswordSquare.png",
                                                      .scale = {0.2f, 2},
                                                      .colour = Color::FromBytes(7, 173, 235),
                                                      .depth = 14});
    // The scale of 0.5 is the resting size from which EnlargeCCPrizes makes the prize grow.
    grid.SpecialMiniPrize =
        ui.Picture({.id = "SpecialMiniPrize", .frame = "Streak prize Box Closed.png", .scale = 0.5f});
    grid.SpecialBigPrize = ui.Picture({.id = "SpecialBigPrize", .frame = "Crossword Climber Prize Box.png"});
}

}  // namespace

void CreateClimberPanel() {
    Nui::Builder ui = ScreenBuilder(kPanelDepth);
    // The container becomes the builder's parent before anything else is made, so the controls
    // that follow can be shown and hidden through it. The masks and the cells are sprites made
    // without that parent, which is why Redraw switches the masks on by themselves and DrawCells
    // adds the container's position.
    ui.parent = grid.SpecialModeContainer = ui.Container({.id = "SpecialModeContainer"});
    grid.SpecialModePuzzleContainer = ui.Container({.id = "SpecialModePuzzleContainer"});
    grid.SpecialTopMaskAsSprite =
        MakeMask("SpecialTopMaskAsSprite", {0, ByScreen(500, 736, 736), kPanelDepth}, {20, 6});
    grid.SpecialBottomMaskAsSprite = MakeMask("SpecialBottomMaskAsSprite", {0, -446, kPanelDepth}, {20, 10});
    CreateLowerPanel(ui);
    CreateChainCells();
    CreateSlotsAndPrizes(ui.Under(grid.SpecialModePuzzleContainer).AtDepth(kPanelDepth + 1));
    // Comes last, when all the controls exist, so that none stays visible. The hidden container
    // also makes the first CrosswordClimberScrollAroundGrid do a full Redraw.
    grid.SpecialModeContainer->SetHiddenRecursive(true);
}

}  // namespace Grid
