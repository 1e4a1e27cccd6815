// The box that slides over the map with a section's state and price, and the ways into it.
#pragma once

#include "data/packs.h"
#include "toolkit/build.h"

namespace Titles {

struct SectionBox {
    NuiContainer* titleboxContainer = nullptr;
    NuiPicture* titleboxbackground = nullptr;
    NuiText* titleboxTitle = nullptr;
    NuiButton* titleboxxButton = nullptr;
    NuiButton* titleboxtickButton = nullptr;
    NuiButton* titleboxbuyfortokensButton = nullptr;
    NuiText* tokensCost = nullptr;
    NuiButton* titleboxbuyforcoinsButton = nullptr;
    NuiText* coinsCost = nullptr;
    NuiButton* titleboxnewgameButton = nullptr;
    NuiText* newgametext = nullptr;
    NuiText* titleboxCost = nullptr;
    NuiText* titleboxOr = nullptr;
    NuiFlowingText* titleboxdescription = nullptr;

    // Where the box comes to rest.
    float titleboxaimXco = 0;
    float titleboxaimYco = 0;
    float titleboxdismissedtime = 0;
};

// Makes the controls, hidden.
void CreateSectionBox();
// Brings the box on with the heading and price that the current section calls for.
void OpenBoxForCurrentSection(Vec2 aim);
void dismissPuzzleSelectBox();

// The buttons' whole actions, haptic included.
void OnSectionBoxTick();
void OnSectionBoxClose();
void OnBuyForTokens();
void OnBuyForCoins();
void OnLookAtAnswers();

void SetUpQuoteFallAuthor(int pnum, Packs packid);

}  // namespace Titles
