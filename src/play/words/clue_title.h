// The texts around the grid: the clue between its arrows, a quotation's author, and a one-word puzzle's
// question. Each shadow is a child of its text, so hide them recursively.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/build.h"

namespace Titles {

struct Title {
    NuiFlowingText* label = nullptr;
    NuiFlowingText* shadow = nullptr;

    void SetText(std::string_view text) {
        label->SetText(text);
        shadow->SetText(text);
    }
    void SetHidden(bool hidden) { label->SetHiddenRecursive(hidden); }
};

struct FlowTitle : Title {
    NuiFlowingText* remark = nullptr;
    NuiFlowingText* remarkshadow = nullptr;
    NuiFlowingText* explanation = nullptr;
    NuiFlowingText* explanationshadow = nullptr;
};

struct ClueTitle {
    Title puzzleTitle;
    Title quotefallauthor;
    FlowTitle FactOfTheDayQuestion;
    NuiButton* prevcluebox = nullptr;
    NuiButton* nextcluebox = nullptr;
    NuiText* prevclueboxtext = nullptr;
    NuiText* nextclueboxtext = nullptr;
    float TitlesBoxOffset = 0;
};

// The answer tiles and the section box too.
void CreateTitles();
// Slides the section box.
void Update();

// Resets the titles for the current section and takes the tiles away.
void updateGridTitles();
void SetYcosForGridTitles();
// Shows a clue, or a one-word puzzle's question.
void setPuzzleTitleString(const std::string& st);
// True hides the clue.
void setPuzzleTitleViewable(bool state);
// Shows what stands in for a clue while no word is selected.
void ShowIdlePrompt();
// The prompt to touch the grid.
const std::string& touchthegrid();

void SetClueArrowsHidden(bool hidden);
// With its remark and explanation.
void HideQuestion();

}  // namespace Titles
