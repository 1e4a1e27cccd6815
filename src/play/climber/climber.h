// The crossword climber: a chain of clues that is climbed one at a time towards a prize.
#pragma once

#include <array>

#include "toolkit/build.h"

namespace Grid {

struct Climber {
    NuiContainer* SpecialModeContainer = nullptr;
    // The part of the panel that moves with the chain.
    NuiContainer* SpecialModePuzzleContainer = nullptr;
    NuiPicture* SpecialBottomMask = nullptr;
    NuiPicture* SpecialBottomMaskLine = nullptr;
    VkSprite* SpecialTopMaskAsSprite = nullptr;
    VkSprite* SpecialBottomMaskAsSprite = nullptr;
    NuiPicture* SpecialModeProgressBox = nullptr;
    NuiText* SpecialModeProgressBoxText = nullptr;
    // In both pairs the "shadow" is the white text in front.
    NuiFlowingText* descriptiontext = nullptr;
    NuiFlowingText* descriptionshadowtext = nullptr;
    NuiFlowingText* timelefttext = nullptr;
    NuiFlowingText* timeleftshadowtext = nullptr;
    NuiButton* playnowButton = nullptr;
    NuiText* playnowLabel = nullptr;
    std::array<VkSprite*, 100> SpecialModeSquaresAsSprite{};
    std::array<VkSprite*, 100> SpecialModeTextAsSprite{};
    // The slots of the current answer.
    std::array<NuiButton*, 11> SpecialModeButtons{};
    std::array<NuiText*, 11> SpecialModeButtonsText{};
    NuiPicture* SpecialMiniPrizeConnectingLine = nullptr;
    NuiPicture* SpecialMiniPrize = nullptr;
    NuiPicture* SpecialBigPrize = nullptr;

    // The point of the chain that the view is centred on, with y growing downwards.
    Vec2 crosswordclimberscreen{0};
    // The mean x of the cells drawn last.
    float ccaveragexsum = 0;
    bool climberNeedsRedraw = false;
};

void CreateClimberPanel();
void CrossworcClimberInitialiseScreen();
// The masks, texts, movement, chain and prizes; called in every frame.
void StepClimber();

// The button's whole action, haptic included.
void OnClimberPlayNow();
void CrosswordClimberPutALetterBack(int slot);
void CCanswergiventoputtontext();
// Pays for the current clue and moves on when the slots hold its answer.
void ClimbOnIfAnswered();
void SetoffCrosswordClimberLerpToNextClue(int clue);
void SetupLettersAndClueForCrosswordClimber();
void UpdateCCClueOnReport();

}  // namespace Grid
