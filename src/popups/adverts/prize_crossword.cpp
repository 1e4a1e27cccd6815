// The advert for the prize crossword: one large picture, whose tap is counted.
#include "engine/http.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "services/endpoints.h"

namespace Popup {
namespace {

using enum Example::flurryEvent;

// Requests the tracking address and waits for the answer without looking at it, so a failed
// request makes no difference to the player. The request is a local of the routine, which keeps it
// alive until the wait ends.
engine::Routine ViewInStoreCR() {
    co_await engine::NextFrame();
    const engine::WebRequest request(services::StoreClickTrackingUrl("zevk", "quornbex"));
    co_await request;
}

void ViewPrizeCrosswordInStore() {
    Example::StartRoutine(ViewInStoreCR());
}

void StartAdvert() {
    Hide({popup.popupbackground});
    RootPage();
}

void Open() {
    // Everything goes off first and the advert's own parts come on afterwards; the reverse order
    // would blank them. The event at the end is sent at each opening.
    TurnOffEverything();
    Hide({popup.popupbackground, popup.popupTitle});
    Show(popup.xButton, {.y = 348});
    Show(popup.prizecrosswordbackground);
    Example::setUpFlurryAnalyticsEvent(FE_PRIZECROSSWORDADVERTSHOWN);
}

void OnPressed() {
    popup.prizecrosswordbackground->SetColour(Nui::kMidGrey);
    FrontEnd::VibrateForButtonPress();
}

void OnReleased() {
    popup.prizecrosswordbackground->SetColour(engine::kWhite);
}

void OnTap() {
    Example::setUpFlurryAnalyticsEvent(FE_GOTOPRIZECROSSWORDSTORE);
    Dismiss(Clock::RunningUnlessOnMap);
    // A tap has to undo the grey itself, or the picture could still look pressed when it is next
    // shown.
    OnReleased();
    ViewPrizeCrosswordInStore();
}

}  // namespace

const Page prizeCrosswordPage{.start = StartAdvert, .open = Open};

void BuildPrizeCrossword() {
    // Alpha 0 serves both states: the button takes the touch but draws nothing, pressed or not.
    constexpr Color unseen{1, 1, 1, 0};
    popup.prizecrosswordbackground =
        Ui().Picture({.id = "prizecrosswordbackground", .at = {0, -60}, .frame = "PopupBox.png"});
    popup.prizecrosswordadvertbutton = Ui().Under(popup.prizecrosswordbackground)
                                           .Button({.id = "prizecrosswordadvertbutton",
                                                    .frame = "PopupBox.png",
                                                    .scale = {1, 0.9f},
                                                    .upColour = unseen,
                                                    .downColour = unseen,
                                                    .depth = 4,
                                                    .onBegan = OnPressed,
                                                    .onAborted = OnReleased,
                                                    .onTap = OnTap});
}

// The button is built under the picture, so it is not hidden separately.
void ResetPrizeCrossword() {
    Hide({popup.prizecrosswordbackground});
}

}  // namespace Popup
