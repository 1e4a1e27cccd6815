// The hand that shows a new player the first pack, and later points at the suggested next puzzle.
#pragma once

#include "toolkit/build.h"

namespace FrontEnd {

struct PointingHandState {
    // Despite the names, BigHand is the dark copy and its child is the white hand.
    NuiPicture* BigHand = nullptr;
    NuiPicture* BigHandShadow = nullptr;
};

void CreatePointingHand();
void DealWithHandOnFrontEnd();

}  // namespace FrontEnd
