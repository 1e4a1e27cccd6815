/*
 * Shows the texts that go with the grid: a clue line between two arrows, a question block for
 * one-word puzzles, and a prompt for when no word is selected. CreateTitles has to come first, as
 * the other functions use the labels and buttons it makes. A new clue enters through
 * setPuzzleTitleString, which picks the block or the line and fits the line to the text's length.
 * Each text is a label with a shadow hanging from it, so moving or hiding the label takes the
 * shadow along. Update eases the title box towards its aim.
 */
#include "play/words/clue_title.h"

#include <algorithm>

#include "data/text_data_creator.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/daily_modes.h"
#include "progress/puzzle_status.h"

namespace Titles {
namespace {

constexpr float kTextDepth = 11;
constexpr float kClueScale = 0.5f;
constexpr float kArrowX = 310;

// Longer clues are drawn narrower.
struct ClueWidth {
    // The longest text, in UTF-16 units, that this row still serves.
    int upToLength = 0;
    float scale = 0;
};
// The lengths must rise, as the first row that is long enough is taken. The last row accepts any
// length, so the search finds one.
constexpr ClueWidth kClueWidths[] = {{30, 0.5f},   {40, 0.475f}, {45, 0.45f},  {50, 0.435f},
                                     {60, 0.425f}, {65, 0.4f},   {75, 0.375f}, {INT32_MAX, 0.35f}};

// The shadow is made first, so that it lies behind.
Title MakeTitle(std::string_view shadowId, Nui::FlowingTextOptions options) {
    Nui::FlowingTextOptions behind = options;
    behind.id = shadowId;
    // An offset from the label, which becomes the shadow's parent below.
    behind.at = {3, -3};
    behind.colour = Color(0, 0, 0, 0.5f);
    options.colour = grid.cluetextcol;

    Title title;
    title.shadow = Grid::ScreenBuilder(kTextDepth).FlowingText(behind);
    title.label = Grid::ScreenBuilder(kTextDepth).FlowingText(options);
    title.shadow->SetParent(title.label);
    title.SetHidden(true);
    return title;
}

NuiButton* MakeArrow(std::string_view id, float x, void (*move)()) {
    const auto onTap = [move] {
        FrontEnd::VibrateForButtonPress();
        Sfx::Play("selectletter");
        // The full view and its letters must be in place first, because move looks for words in
        // the loaded squares.
        Grid::SetGridFullView();
        Grid::getGridLetters();
        move();
    };
    return Grid::ScreenBuilder(kTextDepth)
        .Button({.id = id,
                 .at = {x, 0},
                 .frame = "Button Pulse.png",
                 .scale = 0.4f,
                 .upColour = {1, 1, 1, 0.5f},
                 .downColour = Nui::kMidGrey,
                 .onTap = onTap});
}

NuiText* MakeArrowHead(NuiButton* arrow, std::string_view id, std::string_view text) {
    return Grid::ScreenBuilder(kTextDepth)
        .Under(arrow)
        .Text({.id = id, .at = {0, 24}, .text = text, .scale = 0.5f, .colour = engine::kBlack});
}

void CreateQuestion() {
    const Title question =
        MakeTitle("shadow", {.id = "label", .at = {0, 66}, .width = 650, .scale = 0.6f, .lineSpacing = 0.8f});
    const Title remark =
        MakeTitle("remarkshadow", {.id = "remark", .at = {0, -300}, .width = 600, .scale = 0.375f});
    const Title explanation =
        MakeTitle("explanationshadow",
                  {.id = "explanation", .at = {0, -200}, .width = 600, .scale = 0.375f, .lineSpacing = 0.8f});
    titles.FactOfTheDayQuestion = {question, remark.label, remark.shadow, explanation.label,
                                   explanation.shadow};
}

void ScaleClue(Vec2 scale) {
    titles.puzzleTitle.label->SetScale(scale);
    titles.puzzleTitle.shadow->SetScale(scale);
}

void Show(Title title, std::string_view text) {
    title.SetText(text);
    title.SetHidden(false);
}

void ShowQuestion(const std::string& question) {
    const FlowTitle& block = titles.FactOfTheDayQuestion;
    titles.puzzleTitle.SetText("");
    SetClueArrowsHidden(true);
    Show(block, question);
    // The remark and the explanation belong to this pack alone and wait until its puzzle is
    // complete.
    if (packState.puzzleplaying != Packs::FOTD ||
        PlayerProgress::FOTDPuzzleStatus != PlayerProgress::StatusComplete)
        return;
    Show({block.remark, block.remarkshadow}, TextHandler::GetString("newFOTDtomorrowMess"));
    Show({block.explanation, block.explanationshadow}, TextDataCreator::getFOTDExplanation());
}

// Moves a quarter of the way, and snaps once that is less than a unit.
float EaseTowards(float from, float aim) {
    // From 0 to 100 the first steps reach 25 and then 43.75. Under 4 units away the step is below
    // 1, so 97 goes straight to 100.
    const float step = (aim - from) / 4;
    return std::abs(step) < 1 ? aim : from + step;
}

}  // namespace

void CreateTitles() {
    Grid::SetupColourSwatches();
    // 0 when the two ratios agree; a real ratio of 0.9 times the camera's gives 30. It is set
    // before the titles, whose heights are built on it.
    titles.TitlesBoxOffset = (1 - example.realAspectRatio / example.referenceCamera->aspect()) * 300;

    // Tighter lines on a tablet keep a two-line clue clear of the tiles below it.
    titles.puzzleTitle = MakeTitle("shadow", {.id = "label",
                                              .at = {0, titles.TitlesBoxOffset + 430},
                                              .text = TextDataCreator::getName(0),
                                              .width = 550,
                                              .scale = kClueScale,
                                              .lineSpacing = ByScreen(0.66f, 0.775f, 0.775f)});
    titles.prevcluebox = MakeArrow("prevcluebox", -kArrowX, Grid::highlightpreviousclue);
    titles.prevclueboxtext = MakeArrowHead(titles.prevcluebox, "prevclueboxtext", "<");
    titles.nextcluebox = MakeArrow("nextcluebo", kArrowX, Grid::highlightnextclue);
    titles.nextclueboxtext = MakeArrowHead(titles.nextcluebox, "nextclueboxtext", ">");
    SetClueArrowsHidden(true);

    titles.quotefallauthor = MakeTitle(
        "qshadow", {.id = "qlabel", .at = {0, titles.TitlesBoxOffset + 300}, .width = 650, .scale = 0.575f});
    CreateQuestion();
    CreateAnswerTiles();
    CreateSectionBox();
}

void Update() {
    NuiContainer& box = *titles.titleboxContainer;
    // The height goes on easing while the box is hidden; the rest is for a visible box.
    box.SetLocalPositionY(EaseTowards(box.localPositionY(), titles.titleboxaimYco));
    if (box.hidden()) return;
    box.SetLocalPositionX(EaseTowards(box.localPositionX(), titles.titleboxaimXco));
    // The sine makes the button pulse between a scale of 1 and 1.4.
    titles.titleboxtickButton->SetScale(1 + (std::sin(3 * engine::GameTime()) + 1) / 5);
}

void updateGridTitles() {
    SetYcosForGridTitles();
    // SwitchOffAnswerTiles also does these two, but returns early in one-word puzzles and kinds
    // with their own board, so they are done here for those.
    ShowIdlePrompt();
    SetClueArrowsHidden(true);
    titles.puzzleTitle.SetHidden(false);
    SwitchOffAnswerTiles();
}

// The heights are under the root, which already clears a banner at the bottom.
void SetYcosForGridTitles() {
    const float y = titles.TitlesBoxOffset + ByScreen(-313.f, -333.f, -313.f);
    titles.puzzleTitle.label->SetLocalPosition(0, y);
    for (NuiButton* arrow : {titles.prevcluebox, titles.nextcluebox})
        arrow->SetLocalPositionY(y - ByScreen(38.f, 22.f, 22.f));
    // Holds until setPuzzleTitleString sets a scale from the clue's length.
    ScaleClue(AnyCryptic() ? Vec2(0.375f, 0.425f) : Vec2(kClueScale));
}

void setPuzzleTitleString(const std::string& st) {
    if (Grid::IsOneWordPuzzle()) return ShowQuestion(st);
    HideQuestion();
    // Arrows appear just where there are clues to step through and while the clue line is visible.
    SetClueArrowsHidden(IsItANonCrosswordTypePuzzle() || Grid::HasOwnBoard() ||
                        titles.puzzleTitle.label->hidden());

    const int length = engine::Utf16Length(st);
    // A clue of 42 units skips the rows for 30 and 40 and takes the one for 45, so its width is
    // 0.45.
    const ClueWidth& width =
        *std::ranges::find_if(kClueWidths, [=](ClueWidth row) { return length <= row.upToLength; });
    ScaleClue({width.scale, kClueScale});
    titles.puzzleTitle.SetText(st);
}

// As `hidden`: true hides the clue line and false shows it.
void setPuzzleTitleViewable(bool state) {
    titles.puzzleTitle.SetHidden(state);
}

void ShowIdlePrompt() {
    const bool complete = PlayerProgress::IsCurrentPuzzleComplete();
    const bool noGrid = grid.viewModeAim == Grid::kMapView || Grid::HasOwnBoard();
    // This case comes first, so the message also shows on the map, where the next case would blank
    // the line.
    if (complete && packState.puzzleplaying == Packs::OLDDAILYDIAMOND) {
        titles.puzzleTitle.SetText(TextHandler::GetString("DDtomorrowMess"));
    } else if (noGrid || Grid::IsOneWordPuzzle() || (complete && !grid.lookatanswers)) {
        titles.puzzleTitle.SetText("");
    } else {
        titles.puzzleTitle.SetText(touchthegrid());
    }
}

const std::string& touchthegrid() {
    return TextHandler::GetString("touchthegridMess");
}

void SetClueArrowsHidden(bool hidden) {
    Nui::SetHiddenRecursive({titles.prevcluebox, titles.nextcluebox}, hidden);
}

void HideQuestion() {
    const FlowTitle& block = titles.FactOfTheDayQuestion;
    // Hiding recursively takes in the shadows, which are children of their labels.
    Nui::SetHiddenRecursive({block.label, block.remark, block.explanation}, true);
}

}  // namespace Titles
