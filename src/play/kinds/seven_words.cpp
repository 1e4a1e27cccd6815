/*
 * Handles presses on the groups of letters and on the bar's X, and works out which groups are out
 * of play. A press fills the first free slot of sevenwordstilesused; ShowGroups rewrites the bar
 * and the buttons from the slots and the saved states, and AcceptAnswerInBar then compares the bar
 * with the unsolved answers. The bar's text and the buttons are derived from the slots and the
 * saved states, so a change to either needs ShowGroups after it.
 */
#include "play/kinds/seven_words.h"

#include <algorithm>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "frontend/front_end.h"
#include "play/grid.h"
#include "play/info.h"
#include "progress/letter_states.h"
#include "progress/puzzle_tables.h"
#include "progress/solved_cells.h"
#include "progress/words.h"

namespace Grid {
namespace {

using namespace PlayerProgress;
using namespace TextDataCreator;

constexpr int kFreeSlot = -1;

struct BarSize {
    std::size_t longestText = 0;
    float height = 0;
    float scale = 0;
};
// Ordered by length, since lower_bound takes the first entry that is long enough: 9 characters get
// 0.8, 10 get 0.7. SIZE_MAX makes sure that one is found.
constexpr BarSize kBarSizes[] = {
    {9, 40, 0.8f}, {12, 34, 0.7f}, {16, 30, 0.6f}, {20, 26, 0.5f}, {SIZE_MAX, 22, 0.44f}};

int Section() {
    return playState.validGrids[0];
}

int StateOf(int word) {
    return GetSolvedGridStatus(Section() * SevenWordsWords + word);
}

void SevenWordsAnswerBarScaling() {
    NuiText* text = grid.SevenWordsAnswerBarText;
    const BarSize& size =
        *std::ranges::lower_bound(kBarSizes, text->text().size(), {}, &BarSize::longestText);
    text->SetLocalPositionY(size.height);
    text->SetScale(size.scale);
}

// Writes the bar from its slots, and takes their groups and those of the found answers out of play.
void ShowGroups() {
    std::string spelt;
    for (int group : grid.sevenwordstilesused) {
        if (group != kFreeSlot) spelt += grid.SevenWordsButtonsText[group]->text();
    }
    grid.SevenWordsAnswerBarText->SetText(spelt);
    SevenWordsAnswerBarScaling();

    const int outOfPlay = MakeSevenWordsDisabledTilesInteger();
    for (int group = 0; group < sevenWordsTiles; ++group)
        SetSevenWordsGroupInPlay(group, !(outOfPlay >> group & 1));
}

void AcceptAnswerInBar() {
    const Packs pack = packState.puzzleplaying;
    for (int word = 0; word < SevenWordsWords; ++word) {
        const std::string answer = GetSevenWordsGeneralAnswer(Section(), word, PatternWhole, pack);
        // Solved answers are skipped, so that none is counted twice.
        if (StateOf(word) == SevenWordsSolved || answer != grid.SevenWordsAnswerBarText->text()) continue;
        grid.SevenWordsAnswerText[word]->SetText(answer);
        grid.SevenWordsAnswerTextShadow[word]->SetText(answer);
        grid.sevenwordstilesused.fill(kFreeSlot);
        // Stored before ShowGroups, which reads the saved states to keep this answer's groups out
        // of play once the slots are empty.
        SevenWordsGeneralSetSolverLetterStatus(Section(), word, SevenWordsSolved, pack);
        IncreaseNumberOfWordsFound();
        return ShowGroups();
    }
}

}  // namespace

void SevenWordsButtonPressed(int num) {
    FrontEnd::VibrateForButtonPress();
    const auto slot = std::ranges::find(grid.sevenwordstilesused, kFreeSlot);
    if (slot == grid.sevenwordstilesused.end()) return;
    *slot = num;
    // Writes the bar's text, which AcceptAnswerInBar reads, so it goes first.
    ShowGroups();
    AcceptAnswerInBar();
}

void SevenWordsXButtonPressed() {
    FrontEnd::VibrateForButtonPress();
    const auto firstFree = std::ranges::find(grid.sevenwordstilesused, kFreeSlot);
    // Slots fill from the front without gaps, so the one before the first free slot was pressed
    // last. In a full bar find returns the end, and the last slot is cleared.
    if (firstFree != grid.sevenwordstilesused.begin()) *std::prev(firstFree) = kFreeSlot;
    ShowGroups();
}

void ReenableSevenWordsButtons() {
    if (!AnySevenWords()) return;
    // Enables every button, so ShowGroups must follow to disable the groups that are out of play.
    grid.SevenWordsContainer->SetDisabledRecursive(false);
    ShowGroups();
}

// Not read from the buttons, which are all disabled while a popup is up.
int MakeSevenWordsDisabledTilesInteger() {
    int mask = 0;
    // Groups 0 and 3 give 1 + 8 = 9. A free slot or a place without a group, both -1, adds
    // nothing.
    const auto add = [&mask](int group) { mask |= group == kFreeSlot ? 0 : 1 << group; };
    std::ranges::for_each(grid.sevenwordstilesused, add);
    for (int word = 0; word < SevenWordsWords; ++word) {
        if (StateOf(word) != SevenWordsSolved) continue;
        for (int place = 0; place < std::ssize(grid.sevenwordstilesused); ++place)
            add(SevenWordsGetTileUsedForWord(word, place));
    }
    return mask;
}

int FirstSevenWordToHint() {
    for (int word = 0; word < SevenWordsWords; ++word) {
        if (StateOf(word) < PatternEveryOtherLetter) return word;
    }
    return -1;
}

}  // namespace Grid

bool Titles::RevealALetterForSevenWords(Packs packid) {
    const int word = Grid::FirstSevenWordToHint();
    if (word == -1) return false;
    PlayerProgress::SevenWordsGeneralSetSolverLetterStatus(playState.validGrids[0], word,
                                                           TextDataCreator::PatternEveryOtherLetter, packid);
    Grid::SetgridContainerHiddenRecursive(false);
    Info::SetupButtonsForSevenWords();
    return true;
}
