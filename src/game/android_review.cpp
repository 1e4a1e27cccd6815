/*
 * Prepares the platform's review prompt ahead of time and launches it on request, but only once
 * preparation has succeeded.
 */
#include "game/android_review.h"

#include "engine/log.h"
#include "platform/review.h"

namespace AndroidReview {
namespace {

platform::ReviewInfo playReviewInfo;

platform::Review& reviewManager() {
    return platform::Get<platform::Review>();
}

}  // namespace

void Start() {
    engine::Guarded([] {
        reviewManager().Prepare([](std::optional<platform::ReviewInfo> prepared) {
            // An empty result leaves CanShowReview and the stored info untouched.
            if (!prepared) return;
            CanShowReview = true;
            playReviewInfo = *prepared;
        });
    });
}

void askForReview() {
    if (CanShowReview) reviewManager().Launch(playReviewInfo);
}

}  // namespace AndroidReview
