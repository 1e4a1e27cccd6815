// Says why an event cannot be played now: it is still to come, it has been completed, or it is over.
#include "frontend/front_end.h"
#include "game/events/events.h"
#include "game/events/three_jigsaw_event.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"

namespace Popup {
namespace {

using enum popupid;

bool IsThreeJigsawNotice() {
    return popup.popupID >= THREEJIGSAWEVENT_RECENTLY_EXPIRED;
}

void StartPage() {
    popup.controlmedalupgradeanimation = 0;
    UseBox(TallBox);
    Hide({popup.xButton});
    RootPage();
}

std::string Title() {
    if (popup.popupID == THREEJIGSAWEVENT_COMPLETED) return ThreeJigsawEvent::GetActiveEventName();
    if (IsThreeJigsawNotice()) return Text("jigsaweventmess");
    return Text(events.activeeventype == Events::EventType::JIGSAW ? "jigsawmess" : "crosswordclimbermess");
}

// The climber's title stands a little higher than the jigsaws', and the jigsaws' a little higher again on the
// notices that count down or name the event.
float TitleY() {
    if (!IsThreeJigsawNotice() && events.activeeventype != Events::EventType::JIGSAW) return 180;
    const bool lower = popup.popupID == EVENT_COMING_SOON || popup.popupID >= THREEJIGSAWEVENT_COMING_SOON;
    return lower ? 186 : 184;
}

void ShowNotice(std::string_view headline) {
    TurnOffEverything();
    UseBox(TallBox);
    popup.messageboxbackgroundtop->SetTextureIndex(0);
    Show(popup.messageboxbackgroundtop);
    Show(popup.smallpanelcontinuebutton);
    Hide({popup.xButton, popup.popuphelpbutton});
    ShowTitleText(Title(), {.y = TitleY(), .scale = 0.55f, .colour = engine::kWhite});
    popup.popupTitle->SetScale(popup.popupTitle->scale() * Vec2(1, 0.6f / 0.55f));
    ShowText(popup.popuptext1, Text(headline), {.y = 80, .scale = 0.7f});
}

void OpenOver() {
    const bool completed = popup.popupID == EVENT_COMPLETED || popup.popupID == THREEJIGSAWEVENT_COMPLETED;
    ShowNotice(completed ? "congratulationsMess" : "timesupMess");
    ShowText(popup.popuptext2, Text(completed ? "nowcompletedMess" : "nowfinishedMess"),
             {.y = 0, .scale = 0.55f, .width = 480});
    ShowText(popup.popuptext3, Text("lookoutMess"), {.y = -80, .scale = 0.55f, .width = 480});
}

void CountDown() {
    popup.popuptext3->SetText(IsThreeJigsawNotice() ? ThreeJigsawEvent::GetTimeLeftStringFromEventSoon()
                                                    : Events::GetTimeLeftStringFromEventSoon());
}

void OpenComing() {
    ShowNotice("comingsoonMess");
    const bool named = IsThreeJigsawNotice();
    if (named)
        ShowText(popup.popuptext4, "'" + ThreeJigsawEvent::GetActiveEventName() + "'",
                 {.y = 0, .scale = 0.7f});
    ShowText(popup.popuptext2, Text("eventstartsinMess"), {.y = named ? -100.f : 0.f, .scale = 0.6f});
    Show(popup.popuptext3, {.y = named ? -160.f : -80.f, .scale = 0.6f});
    CountDown();
}

// The event may have begun or ended while the notice was up.
void RefreshButtons() {
    if (!IsThreeJigsawNotice()) FrontEnd::DealWithMainMenuEventButtons(false);
    FrontEnd::DealWithMainMenuThreeJigsawEventButtons(false);
}

void OnContinue(int) {
    RefreshButtons();
    Dismiss(Clock::RunningUnlessOnMap);
}

void CloseComing() {
    RefreshButtons();
    DefaultClose();
}

}  // namespace

const Page eventOverPage{.start = StartPage, .open = OpenOver, .button = OnContinue};
const Page eventComingPage{
    .start = StartPage, .open = OpenComing, .step = CountDown, .button = OnContinue, .close = CloseComing};

}  // namespace Popup
