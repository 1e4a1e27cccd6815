// Opens popups, and leaves them as a player would who wants to get on.
#include <fmt/core.h>

#include "drive/actions.h"
#include "engine/ui/canvas.h"
#include "game/tutorials.h"
#include "popups/popup.h"
#include "toolkit/live_controls.h"

namespace {

using Popup::popupid;

constexpr int kFramesBetweenTaps = 6;
constexpr int kMostTurns = 1200;

// The ids of the buttons that lead out of a page, best first. Button 0 is the last resort.
constexpr std::string_view kWaysOut[] = {
    "collectButton",    "quickstartNoThanks",       "popupxbutton", "streakxButton",
    "streakhelpbutton", "smallpanelcontinuebutton", "thumbsdown",
};

bool IsWaitingForInput() {
    return popup.doingPopup && popup.popupStatus == Popup::popupstatus::WAITING_FOR_INPUT;
}

bool IsAnythingUp() {
    return engine::ui::IsModalShown() || tutorials.doingTutorial || popup.doingPopup ||
           popup.popupQueue[0] != popupid::NONE || popup.backToMapModeFlag;
}

bool TapIfTouchable(Driver& driver, const NuiBaseControl* control) {
    if (!control || !control->touchable()) return false;
    driver.Tap(control);
    return true;
}

// A video has no button until it has run its course.
void CloseOutsidePage(Driver& driver) {
    for (const auto& button : engine::ui::ShownButtons())
        if (button.name == "close") return driver.Press("close");
}

void LeavePopupPage(Driver& driver) {
    if (Popup::IsSkipQuestionShowing()) return driver.Tap(popup.smallPage2Button);
    if (popup.doingroulette && !popup.roulettestopped) return driver.Tap(popup.roulettebutton);
    for (const std::string_view id : kWaysOut)
        if (TapIfTouchable(driver, Nui::FindShownControl(id))) return;
    if (!TapIfTouchable(driver, popup.popupButton[0])) TapIfTouchable(driver, popup.backButton);
}

}  // namespace

void Dismiss(Driver& driver) {
    for (int turn = 0; turn < kMostTurns; ++turn) {
        driver.Step(kFramesBetweenTaps);
        if (!IsAnythingUp()) return;
        if (engine::ui::IsModalShown())
            CloseOutsidePage(driver);
        else if (IsWaitingForInput())
            LeavePopupPage(driver);
        else if (tutorials.doingTutorial)
            TapIfTouchable(driver, tutorials.xButton);
    }
    throw DriveError(fmt::format("found no way out of popup {}", static_cast<int>(popup.popupID)));
}

void OpenPopup(Driver& driver, int id) {
    const auto wanted = static_cast<popupid>(id);
    const Popup::Page& page = Popup::PageOf(wanted);
    if (!page.start && !page.open) throw DriveError(fmt::format("there is no popup {}", id));

    // A page that cannot start a popup is only ever reached from another: the pause menu will do.
    popup.includehelpbutton = !page.start || wanted == popupid::MAIN_GAME_PAUSE;
    Popup::ShowAtOnce(page.start ? wanted : popupid::MAIN_GAME_PAUSE);
    driver.Step();
    if (!page.start) Popup::PushPage(wanted);
    driver.Step(3);
}
