#include <algorithm>

#include "data/pack_state.h"
#include "engine/clock.h"
#include "game/example.h"
#include "play/grid.h"
#include "popups/popup.h"

namespace Popup {
namespace {

// In the toast's own time, which runs faster than the clock.
constexpr float kLifetime = 2.5f;
constexpr float kSlideTime = 0.25f;
constexpr float kPace = 1.5f;

constexpr float kSlideSpeed = 800;
constexpr float kSlideDistance = kSlideSpeed * kSlideTime;

// Where a toast rests: under the banner, or the top edge where the banner is at the bottom, and above the top
// of a popup's box, so that a toast that comes with a popup is read whole.
float RestY() {
    return ByScreen(406.f, 439.f, 451.f);
}

float AboveScreenY() {
    return RestY() + kSlideDistance;
}

void StartNextToast() {
    auto& queue = popup.questprogressQueue;
    popup.doingQuestPopup = true;
    popup.doingQuestPopupTime = kLifetime;
    Show(popup.questprogressContainer, {.y = AboveScreenY()});
    if (AnyCodewords() || AnyQuotefalls() || AnyWordSlide() || AnySevenWords() || AnyCryptograms())
        Hide({popup.questprogresstext0});
    popup.questprogresstext1->SetText(queue.front());
    std::shift_left(queue.begin(), queue.end(), 1);
    queue.back().clear();
}

void SlideToast() {
    float& left = popup.doingQuestPopupTime;
    const float slid = std::min({kLifetime - left, kSlideTime, left});
    popup.questprogressContainer->SetLocalPositionY(AboveScreenY() - kSlideSpeed * slid);
    left -= kPace * engine::DeltaTime();
    popup.doingQuestPopup = left > 0;
}

}  // namespace

void BuildToast() {
    popup.questprogressContainer =
        Ui().Under(example.root).Container({.id = "questprogressContainer", .at = {0, 440}});
    const Nui::Builder ui = Ui().Under(popup.questprogressContainer).AtDepth(9);
    popup.questprogresstext0 = ui.FlowingText({.id = "questprogresstext0",
                                               .at = {0, 40},
                                               .text = Text("questprogressMess"),
                                               .width = 500,
                                               .scale = 0.375f,
                                               .colour = popup.textCol});
    popup.questprogresstext1 =
        ui.FlowingText({.id = "questprogresstext1", .width = 500, .scale = 0.375f, .colour = popup.textCol});
    popup.questprogressbackground =
        ui.Picture({.id = "questprogressbackground", .frame = "Button_A.png", .colour = grid.questpopupcol});
    Hide({popup.questprogressContainer});
}

void StepToast() {
    if (popup.doingQuestPopup) return SlideToast();
    Hide({popup.questprogressContainer});
    if (!popup.questprogressQueue[0].empty()) StartNextToast();
}

bool ToastsAreDone() {
    return !popup.doingQuestPopup && popup.questprogressQueue[0].empty();
}

}  // namespace Popup
