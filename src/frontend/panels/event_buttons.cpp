/*
 * Makes the buttons of the timed events, keeps them in step with the event calendar and answers
 * their taps. The two DealWith functions choose which button is visible and whether it has a lock.
 * UpdateEventButtons then refreshes the captions of the visible ones, and goes back to the
 * DealWith functions when a countdown ends. A tap either queues a popup with the reason the event
 * is closed or starts play. The climber and the single jigsaw share the state in events, while the
 * three-jigsaw button works from threeJigsawEvent. CreateEventButtons has to run first, since the
 * rest dereferences the buttons.
 */
#include <fmt/format.h>

#include <cmath>

#include "data/text_handler.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/events/events.h"
#include "game/events/three_jigsaw_event.h"
#include "game/example.h"
#include "game/jigsaw/jigsaw.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/event_progress.h"

namespace FrontEnd {
namespace {

using Example::flurryEvent;
using Popup::popupid;

constexpr int kClimberBackground = 6;

constexpr Color kComingOrange{1, 0.5f, 0};
constexpr Color kCompletedGreen{0, 0.75f, 0};

// Holds references to the pointers in frontEnd, not copies. The constants below can therefore be
// set up before any button exists, and Create can fill the shared pointers although it is const.
struct EventButton {
    NuiButton*& button;
    NuiText*& caption;
    NuiPicture*& lock;

    void Create(const std::string& id, std::string_view frame, void (*onTap)()) const {
        const Nui::Builder ui = MenuBuilder();
        button = ui.Button(
            {.id = id, .at = {260, 320}, .frame = frame, .downColour = Nui::kMidGrey, .onTap = onTap});
        caption = ui.Text({.id = id + "Text", .parent = button, .at = {0, -22}});
        lock = ui.Picture(
            {.id = id + "Lock", .parent = button, .at = {-26, 30}, .frame = "Navagation Icons Locked.png"});
        // Comes after the caption and lock are made, so that they are hidden along with their
        // parent.
        button->SetHiddenRecursive(true);
    }

    void Show(bool locked) const {
        button->SetHiddenRecursive(false);
        // The recursive call above uncovers the lock as well, so its own state has to be set
        // afterwards.
        lock->SetHidden(!locked);
    }

    // Completed wins over coming, in the text as well as the colour.
    void Fill(std::string_view text, bool coming, bool completed) const {
        if (completed) {
            caption->SetText(TextHandler::GetString("completedMess"));
        } else {
            caption->SetText(text);
        }
        caption->SetScale(completed ? 0.275f : 0.3f, 0.325f);
        caption->SetColour(completed ? kCompletedGreen : coming ? kComingOrange : kCaptionBlue);
        // Rocks the lock between -10 and 10. The angle is set even while the lock is hidden.
        lock->SetLocalRotation(std::sin(10 * engine::GameTime()) * 10);
    }
};

const EventButton climber{frontEnd.CrosswordClimberButton, frontEnd.CrosswordClimberButtonText,
                          frontEnd.CrosswordClimberButtonLock};
const EventButton oneJigsaw{frontEnd.JigsawButton, frontEnd.JigsawButtonText, frontEnd.JigsawButtonLock};
const EventButton threeJigsaws{frontEnd.ThreeJigsawButton, frontEnd.ThreeJigsawButtonText,
                               frontEnd.ThreeJigsawButtonLock};

bool IsClimberFinished() {
    return PlayerProgress::CrosswordClimberClueOn == PlayerProgress::ClimbFinished;
}

// Queues the popup that says why the event cannot be played, if there is a reason.
bool ExplainClosedEvent(bool completed) {
    if (!events.eventsoon && !completed && !events.eventhasexpired) return false;
    // Coming soon outranks completed, and completed outranks expired: a player who finished an
    // event that has since run out is told of the completion.
    Popup::QueueAPopup(events.eventsoon ? popupid::EVENT_COMING_SOON
                       : completed      ? popupid::EVENT_COMPLETED
                                        : popupid::EVENT_RECENTLY_EXPIRED,
                       true);
    return true;
}

void StartJigsaw() {
    Example::setUpFlurryAnalyticsEvent(flurryEvent::FE_JIGSAW_SESSION_STARTED);
    JigsawButtonPressed();
}

void ClimberTapped() {
    if (ExplainClosedEvent(IsClimberFinished())) return;
    Example::setUpFlurryAnalyticsEvent(flurryEvent::FE_CROSSWORD_CLIMBER_SESSION_STARTED);
    grid.background->SetTextureIndex(kClimberBackground);
    CrosswordClimberButtonPressed();
}

void JigsawTapped() {
    // Selects first, because neither the completion test nor the start is told which jigsaw is
    // meant.
    Jigsaw::SelectSingleJigsaw();
    if (!ExplainClosedEvent(Jigsaw::IsJigsawComplete())) StartJigsaw();
}

void ThreeJigsawsTapped() {
    Jigsaw::flagsforthreejigsaw();
    if (threeJigsawEvent.eventsoon) {
        Popup::QueueAPopup(popupid::THREEJIGSAWEVENT_COMING_SOON, true);
    } else if (Jigsaw::IsJigsawComplete()) {
        Popup::QueueAPopup(popupid::THREEJIGSAWEVENT_COMPLETED, true);
    } else if (threeJigsawEvent.eventhasexpired) {
        Popup::QueueAPopup(popupid::THREEJIGSAWEVENT_RECENTLY_EXPIRED, true);
    } else if (Jigsaw::NoPiecesPlaced() && !std::exchange(frontEnd.explained3jigsaws, true)) {
        Popup::QueueAPopup(popupid::THREEJIGSAWEVENT_EXPLAIN, true);
    } else {
        StartJigsaw();
    }
}

// When the wait for a coming event runs out, the calendar is read again and the event's own clock takes over.
std::string EventTimeLeft() {
    const std::string text = Events::GetTimeLeftStringFromActiveEvent(true, true);
    if (!events.eventsoon || !events.sayingfinished) return text;
    // May change which button is visible and the state in events, so the text is fetched again
    // below.
    DealWithMainMenuEventButtons(false);
    return Events::GetTimeLeftStringFromActiveEvent(true, true);
}

std::string ThreeJigsawTimeLeft() {
    const std::string text = ThreeJigsawEvent::GetTimeLeftStringFromActiveEvent(true, true);
    if (!threeJigsawEvent.eventsoon || !threeJigsawEvent.sayingfinished) return text;
    DealWithMainMenuThreeJigsawEventButtons(false);
    return ThreeJigsawEvent::GetTimeLeftStringFromActiveEvent(true, true);
}

}  // namespace

void CreateEventButtons() {
    climber.Create("CrosswordClimberButton", "Crossword Climber Button.png", ClimberTapped);
    oneJigsaw.Create("JigsawButton", "Jigsaw Button.png", JigsawTapped);
    threeJigsaws.Create("ThreeJigsawButton", "Jigsaw Button.png", ThreeJigsawsTapped);
}

void DealWithMainMenuEventButtons(bool hide) {
    // Takes the three-jigsaw button down too, so DealWithMainMenuThreeJigsawEventButtons has to
    // follow for that one to come back.
    Nui::SetHiddenRecursive({climber.button, oneJigsaw.button, threeJigsaws.button}, true);
    if (hide) return;

    // Stays false for an active and for a recently expired event, so the lock is shown just for
    // one that is still to come.
    bool coming = false;
    if (!Events::IsThereAnActiveEvent()) {
        PlayerProgress::resetalleventvariables();
        coming = Events::IsThereAnEventSoon();
        if (!coming && !Events::IsThereARecentlyExpiredEvent()) return;
    }
    if (events.activeeventype == Events::EventType::CROSSWORDCLIMBER) climber.Show(coming);
    if (events.activeeventype == Events::EventType::JIGSAW) oneJigsaw.Show(coming);
}

void DealWithMainMenuThreeJigsawEventButtons(bool hide) {
    threeJigsaws.button->SetHiddenRecursive(true);
    if (hide) return;

    bool coming = false;
    if (!ThreeJigsawEvent::IsThereAnActiveThreeJigsawEvent()) {
        PlayerProgress::resetallthreejigsaweventvariables();
        coming = ThreeJigsawEvent::IsThereAnEventSoon();
        if (!coming && !ThreeJigsawEvent::IsThereARecentlyExpiredEvent()) return;
    }
    if (threeJigsawEvent.activeeventype != ThreeJigsawEvent::ThreeJigsawEventType::JIGSAW) return;
    threeJigsaws.Show(coming);
    Jigsaw::flagsforthreejigsaw();
}

void UpdateEventButtons() {
    if (!climber.button->hidden()) {
        // Fetched before the call to Fill: it can change events.eventsoon, and C++ does not fix
        // the order in which arguments are evaluated.
        const std::string timeLeft = EventTimeLeft();
        climber.Fill(timeLeft, events.eventsoon, IsClimberFinished());
    }
    if (!oneJigsaw.button->hidden()) {
        const std::string timeLeft = EventTimeLeft();
        // A coming event is not shown as completed, whatever the jigsaw test would say.
        oneJigsaw.Fill(timeLeft, events.eventsoon, !events.eventsoon && Jigsaw::IsSingleJigsawComplete());
    }
    if (!threeJigsaws.button->hidden()) {
        std::string text = ThreeJigsawTimeLeft();
        // The caption alternates with each whole count of GameTime: time left on even counts, the
        // active jigsaw on odd ones. With whichthreejigsawactive at 1 it reads 2/3. Fill replaces
        // both once the event is completed.
        if (engine::ToInt(engine::GameTime()) % 2 == 1)
            text = fmt::format("{}/3", jigsaw.whichthreejigsawactive + 1);
        threeJigsaws.Fill(text, threeJigsawEvent.eventsoon,
                          !threeJigsawEvent.eventsoon && Jigsaw::IsJigsawComplete());
    }
}

}  // namespace FrontEnd
