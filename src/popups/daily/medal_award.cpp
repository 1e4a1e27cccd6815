// A popup with nothing of its own to show: it holds the other screens still while the front end awards the
// medal.
#include "frontend/front_end.h"
#include "game/events/events.h"
#include "game/events/three_jigsaw_event.h"
#include "game/jigsaw/jigsaw.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"

namespace Popup {
namespace {

constexpr float kJustStarted = 0.0001f;

void HideTheBox() {
    Hide({popup.popupbackground, popup.xButton});
    frontEnd.suppressfadebackground = true;
}

bool IsAJigsawRunning() {
    return events.activeeventype == Events::EventType::JIGSAW ||
           threeJigsawEvent.activeeventype == ThreeJigsawEvent::ThreeJigsawEventType::JIGSAW;
}

void Begin() {
    RootPage();
    HideTheBox();
}

void Open() {
    TurnOffEverything();
    HideTheBox();
    frontEnd.justdonejigsaw = IsAJigsawRunning();
    if (frontEnd.justdonejigsaw && Jigsaw::AwardAJigsawPiece())
        frontEnd.controljigsawpiecewonamnimcount = kJustStarted;
    frontEnd.controlmedalanim = kJustStarted;
}

void Step() {
    frontEnd.suppressfadebackground = true;
    if (frontEnd.controlmedalanim == 0) Dismiss(Clock::RunningUnlessOnMap);
}

}  // namespace

const Page medalAwardPage{.start = Begin, .open = Open, .step = Step, .close = StayOpen};

}  // namespace Popup
