// The bar of today's nine puzzles with its three medals and the diary button, and the two awards that zoom
// out of it: a medal, and a jigsaw piece.
#pragma once

#include <array>

#include "toolkit/build.h"

namespace FrontEnd {

// Of each tick along the bar, at full scale.
inline constexpr std::array<float, 9> kMedalRunTickX{-190, -145, -96, -45, -4, 45, 92, 135, 184};

// The looks of MedalRunBigMedal.
enum BigMedalLook : int { kBigTick, kBigBronze, kBigSilver, kBigGold, kBigRainbow, kBigJigsawPiece };

struct MedalRunState {
    NuiContainer* MedalRunContainer = nullptr;
    NuiContainer* MedalRunBoxContainer = nullptr;
    NuiPicture* MedalRunFade = nullptr;
    NuiPicture* MedalRunCentralPicture = nullptr;
    NuiFlowingText* MedalRunPanelText = nullptr;
    std::array<NuiPicture*, 9> MedalRunStageTicks{};
    NuiButton* PromoDiaryFromMedalRun = nullptr;
    NuiText* PromoDiaryFromMedalRunDay = nullptr;
    NuiText* PromoDiaryFromMedalRunNumber = nullptr;
    std::array<NuiPicture*, 8> MedalRunStarburst{};
    NuiMultiPicture* MedalRunBigMedal = nullptr;
    NuiPicture* jigsawpicforaward = nullptr;

    // The clocks of the two awards: 0 is idle, and 0.0001 starts one.
    float controlmedalanim = 0;
    float controljigsawpiecewonamnimcount = 0;
    // A jigsaw piece comes with this medal.
    bool justdonejigsaw = false;
};

void CreateMedalRunPanel();
// Lays the panel out for today.
void SetupMedalRunSprites();
// One frame of each award. The medal's calls the jigsaw piece's when it has finished.
void ExpandMedalRunPanel();
void ControlJigsawPieceWonAnim();

}  // namespace FrontEnd
