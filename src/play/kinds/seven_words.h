// Seven words: seven clues, and twenty groups of letters that are joined in a bar to spell their answers.
#pragma once

#include <array>

#include "data/packs.h"
#include "toolkit/build.h"

namespace Grid {

struct SevenWords {
    NuiContainer* SevenWordsContainer = nullptr;
    std::array<NuiText*, 7> SevenWordsClueText{};
    std::array<NuiText*, 7> SevenWordsClueTextShadow{};
    std::array<NuiText*, 7> SevenWordsAnswerText{};
    std::array<NuiText*, 7> SevenWordsAnswerTextShadow{};
    std::array<NuiButton*, 20> SevenWordsButtons{};
    std::array<NuiText*, 20> SevenWordsButtonsText{};
    NuiPicture* SevenWordsAnswerBar = nullptr;
    NuiText* SevenWordsAnswerBarText = nullptr;
    NuiButton* SevenWordsAnswerBarXButton = nullptr;

    // The groups in the bar, in the order they were pressed; -1 for a free slot.
    std::array<int, 6> sevenwordstilesused{-1, -1, -1, -1, -1, -1};
};

void CreateSevenWordsPanel();
// Writes the current section into the panel and empties the bar.
void FillSevenWordsPanel();
// A group that is out of play is disabled and dimmed.
void SetSevenWordsGroupInPlay(int group, bool inPlay);

// The buttons' whole actions, haptic included.
void SevenWordsButtonPressed(int num);
void SevenWordsXButtonPressed();

// After a popup: enables the panel, but not the groups that are out of play.
void ReenableSevenWordsButtons();
// One bit for each group that is out of play.
int MakeSevenWordsDisabledTilesInteger();

// The first word that the reveal hint can still help with, or -1.
int FirstSevenWordToHint();

}  // namespace Grid

namespace Titles {

// Shows every other letter of one answer. False when there is none left to help with.
bool RevealALetterForSevenWords(Packs packid);

}  // namespace Titles
