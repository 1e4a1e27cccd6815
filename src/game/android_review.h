// The store's review prompt. It is prepared once; until that has succeeded, asking does nothing.
#pragma once

#include "engine/event.h"

namespace AndroidReview {

inline bool CanShowReview = false;

void Start();
void askForReview();

}  // namespace AndroidReview

namespace RateThisApp {

inline engine::Event<> onRateNowOk;
inline engine::Event<> onRateNowCancel;

}  // namespace RateThisApp
