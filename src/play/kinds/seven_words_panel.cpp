// The seven-words panel: its controls, and filling them from the current section.
#include <fmt/core.h>

#include <algorithm>

#include "data/text_data_creator.h"
#include "engine/text.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/info.h"
#include "progress/letter_states.h"
#include "progress/solved_cells.h"

namespace Grid {
namespace {

using namespace TextDataCreator;
using Nui::HorizontalAnchor;

constexpr float kPanelDepth = 13;
constexpr float kRowScale = 0.45f;
constexpr int kGroupsPerRow = 5;

// A clue and its answer share one line, so both narrow as the clue grows.
struct RowWidths {
    int belowLength = 0;
    float clue = 0;
    float answer = 0;
};
// The first entry that fits is taken, so the lengths must rise: a clue of 29 gets 0.45, one of 30
// gets 0.425. The last limit catches all longer clues.
constexpr RowWidths kRowWidths[] = {{30, 0.45f, 0.45f},  {33, 0.425f, 0.45f}, {36, 0.4f, 0.45f},
                                    {38, 0.38f, 0.425f}, {43, 0.37f, 0.4f},   {INT32_MAX, 0.34f, 0.37f}};

void CreateRows(const Nui::Builder& ui) {
    // Makes a shadow and, as its child, the text itself. The text's place is relative to the
    // shadow, so {-2, 2} puts it up and to the left, and moving the shadow moves both.
    const auto make = [&](std::string_view name, int word, Vec2 at, HorizontalAnchor anchor,
                          NuiText*& shadow) {
        shadow = ui.Text({.id = fmt::format("{}Shadow{}", name, word),
                          .at = at,
                          .scale = kRowScale,
                          .colour = engine::kBlack,
                          .depth = kPanelDepth + 1,
                          .anchor = anchor});
        return ui.Under(shadow).Text(
            {.id = fmt::format("{}{}", name, word), .at = {-2, 2}, .scale = kRowScale, .anchor = anchor});
    };
    for (int word = 0; word < sevenWordsAnswers; ++word) {
        // Rows run from the top down: with the first values the seventh stands at 300 - 6 * 44 =
        // 36, still above the bar at -64.
        const int y = ByScreen(300, 350, 350) - word * ByScreen(44, 50, 50);
        // The clue grows rightwards from -320 and the answer leftwards from 320, towards each
        // other.
        grid.SevenWordsClueText[word] = make("SevenWordsClueText", word, {-320, y}, HorizontalAnchor::Left,
                                             grid.SevenWordsClueTextShadow[word]);
        grid.SevenWordsAnswerText[word] =
            make("SevenWordsAnswerText", word, {320, y}, HorizontalAnchor::Right,
                 grid.SevenWordsAnswerTextShadow[word]);
    }
}

void CreateGroups(const Nui::Builder& ui) {
    for (int group = 0; group < sevenWordsTiles; ++group) {
        // Group 7 stands in column 2 of row 1, at x = 0 and, with the first values, y = -150 - 60
        // = -210. The division comes first and drops the remainder, so that a whole row shares one
        // height.
        const Vec2 at(-260 + 130 * (group % kGroupsPerRow),
                      ByScreen(-150, -160, -160) - group / kGroupsPerRow * ByScreen(60, 64, 64));
        // The number is captured by value, as the tap comes after the loop has ended.
        NuiButton* button = ui.Button({.id = fmt::format("SevenWordsButtons{}", group),
                                       .at = at,
                                       .frame = "Button_C.png",
                                       .scale = 0.5f,
                                       .downColour = Nui::kFadedWhite,
                                       .onTap = [group] { SevenWordsButtonPressed(group); }});
        grid.SevenWordsButtons[group] = button;
        grid.SevenWordsButtonsText[group] =
            ui.Under(button).Text({.id = fmt::format("SevenWordsButtonsText{}", group),
                                   .at = {0, 24},
                                   .scale = 0.5f,
                                   .colour = Nui::kMidGrey});
    }
}

void CreateBar(const Nui::Builder& ui) {
    grid.SevenWordsAnswerBar =
        ui.Picture({.id = "SevenWordsAnswerBar", .at = {0, -64}, .frame = "Button_A.png", .scale = 0.9f});
    // The text and the X are children of the bar, so their places are relative to it.
    const Nui::Builder bar = ui.Under(grid.SevenWordsAnswerBar);
    grid.SevenWordsAnswerBarText = bar.Text({.id = "SevenWordsAnswerBarText",
                                             .at = {-220, 40},
                                             .scale = 0.8f,
                                             .colour = Nui::kMidGrey,
                                             .anchor = HorizontalAnchor::Left});
    grid.SevenWordsAnswerBarXButton = bar.Button({.id = "SevenWordsAnswerBarXButton",
                                                  .at = {210, 0},
                                                  .frame = "Button_X.png",
                                                  .downColour = Nui::kMidGrey,
                                                  .onTap = SevenWordsXButtonPressed});
}

// Varies only the width; the height stays at kRowScale. A text and its shadow are passed together,
// so that they keep the same words and width.
void Write(std::initializer_list<NuiText*> texts, const std::string& words, float width) {
    for (NuiText* text : texts) {
        text->SetText(words);
        text->SetScale(width, kRowScale);
    }
}

// Needs the groups made and put into play beforehand, since it only takes groups out.
void FillRow(int word) {
    const int section = playState.validGrids[0];
    const Packs pack = packState.puzzleplaying;
    const int saved = PlayerProgress::GetSolvedGridStatus(section * sevenWordsAnswers + word);
    // A saved value above SevenWordsSolved is not taken as a state of the word and counts as 0.
    const int state = saved <= PlayerProgress::SevenWordsSolved ? saved : 0;

    const std::string clue = GetSevenWordsGeneralClue(section, word, pack);
    const int length = engine::Utf16Length(clue);
    const RowWidths& widths =
        *std::ranges::find_if(kRowWidths, [=](RowWidths row) { return length < row.belowLength; });
    Write({grid.SevenWordsClueText[word], grid.SevenWordsClueTextShadow[word]}, clue, widths.clue);
    // The saved state doubles as the pattern that decides how much of the answer is shown.
    Write({grid.SevenWordsAnswerText[word], grid.SevenWordsAnswerTextShadow[word]},
          GetSevenWordsGeneralAnswer(section, word, state, pack), widths.answer);

    if (state != PlayerProgress::SevenWordsSolved) return;
    // A place without a group gives -1 and is passed over.
    for (int place = 0; place < std::ssize(grid.sevenwordstilesused); ++place) {
        if (const int group = SevenWordsGetTileUsedForWord(word, place); group != -1)
            SetSevenWordsGroupInPlay(group, false);
    }
}

}  // namespace

void CreateSevenWordsPanel() {
    Nui::Builder ui = ScreenBuilder(kPanelDepth);
    // Made the parent before the rest, the container holds everything created below, so hiding or
    // disabling it recursively reaches all the controls.
    ui.parent = grid.SevenWordsContainer = ui.Container({.id = "SevenWordsContainer"});
    CreateRows(ui);
    CreateGroups(ui);
    CreateBar(ui);
    grid.SevenWordsContainer->SetHiddenRecursive(true);
}

void FillSevenWordsPanel() {
    DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(playState.validGrids[0],
                                                                    packState.puzzleplaying);
    // Goes before the loops, which read the groups made here.
    MakeSevenWordGeneralTiles(playState.validGrids[0], packState.puzzleplaying);
    for (int group = 0; group < sevenWordsTiles; ++group) {
        grid.SevenWordsButtonsText[group]->SetText(GetSevenWordsTile(group));
        // No group can be pressed while the answers are looked at.
        SetSevenWordsGroupInPlay(group, !grid.lookatanswers);
    }
    // Goes after the loop above, which would put the groups of solved answers back into play.
    for (int word = 0; word < sevenWordsAnswers; ++word) FillRow(word);

    grid.SevenWordsAnswerBarText->SetText("");
    grid.sevenwordstilesused.fill(-1);
    grid.SevenWordsAnswerBarXButton->SetDisabled(false);

    // True while the puzzle view is not yet reached and the map is not the aim. A refill at any
    // other time leaves the buttons below as they are.
    const bool comingFromMap = grid.viewMode != kPuzzleView && grid.viewModeAim != kMapView;
    if (!comingFromMap) return;
    Nui::SetHiddenRecursive({info.BinLettersButton, info.CrypticAlternateClueButton,
                             info.CrypticBinLettersButton, info.CrypticRevealALetterButton},
                            true);
    Info::SwitchOnRevealAletterButton();
    Info::SetupButtonsForSevenWords();
}

void SetSevenWordsGroupInPlay(int group, bool inPlay) {
    grid.SevenWordsButtons[group]->SetDisabled(!inPlay);
    grid.SevenWordsButtonsText[group]->SetColour(Nui::kMidGrey.WithAlpha(inPlay ? 1 : 0.25f));
}

}  // namespace Grid
