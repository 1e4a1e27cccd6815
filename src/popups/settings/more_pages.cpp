// The More menu with its credits and notices, and the way to the support pages.
#include <fmt/format.h>

#include "data/data.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/puzzle_status.h"
#include "progress/time_values.h"
#include "services/help/hsx.h"
#include "services/privacy/privacy_flow.h"
#include "support/vcs_revision.h"

namespace Popup {
namespace {

// The values are button slots: ShowButton fills the slot, and the press handler gets the same
// number back.
enum MenuButton { Credits = 0, Notices = 1 };
// Slot 0 stays unused on this page, so these numbers start at 1 and also index popupLabel.
enum NoticesButton { Terms = 1, PrivacyPolicy = 2 };

void OpenMenu() {
    ShowBackButton();
    TurnOffEverything();
    ShowTitle("moreMess");
    ShowButton(Credits, "creditsMess");
    ShowButton(Notices, "noticesMess");
}

void PressOnMenu(int number) {
    if (number == Credits) PushPage(popupid::SETTINGS_CREDITS);
    if (number == Notices) PushPage(popupid::SETTINGS_NOTICES);
}

void OpenCredits() {
    TurnOffEverything();
    ShowTitle("creditsMess");
    ShowText(popup.popuptext1, Text("actualcredits1Mess"), {.y = 220, .scale = 0.65f});
    ShowText(popup.popuptext2, Text("actualcredits2Mess"), {.y = 60, .scale = 0.5f});
}

void OpenNotices() {
    TurnOffEverything();
    ShowTitle("noticesMess");
    ShowText(popup.popuptext1, Text("actualnotices1Mess"), {.y = 220, .scale = 0.45f});
    ShowButton(Terms, "TermsMess");
    ShowButton(PrivacyPolicy, "PrivacyMess");
    for (const int button : {Terms, PrivacyPolicy}) Place(popup.popupLabel[button], {.y = 20, .scale = 0.5f});
    // A version that can't be had is replaced by a placeholder, so the page still opens. The
    // square brackets below are literal text: version 1.0 at revision abc reads "1.0 [rev.abc]".
    const std::string version = Data::GetVersion().value_or("<unknown version>");
    ShowText(popup.popuptext2, fmt::format("{} [rev.{}]", version, VCSRevision::Value()),
             {.y = -220, .scale = 0.5f});
}

void PressOnNotices(int number) {
    if (number == Terms) PrivacyFlow::Instance->ShowTermsAndConditions();
    if (number == PrivacyPolicy) PrivacyFlow::Instance->ShowPrivacyPolicy();
}

}  // namespace

// Each page pairs its opener with the handler for its own button numbers. Credits has no handler
// because it shows no buttons of its own.
const Page morePage{.open = OpenMenu, .button = PressOnMenu};
const Page creditsPage{.open = OpenCredits};
const Page noticesPage{.open = OpenNotices, .button = PressOnNotices};

}  // namespace Popup

// The unread count is cleared on the way in, without waiting for the player to read anything.
void Popup2::ShowFAQHelp() {
    namespace progress = PlayerProgress;
    popup.UnreadhelpMessages = 0;
    // Raised here and not lowered again in this function.
    progress::suppressbanners = 1;
    HSX::Instance->SetTags({});
    // Has to come before ShowFAQs, so that the support pages open with these figures already set.
    // They are a snapshot made as strings at this moment, and later changes to the balances don't
    // reach them.
    HSX::Instance->SetCustomMetadata(
        {{"Tokens balance", std::to_string(progress::Tokens)},
         {"Coins balance", std::to_string(progress::Coins)},
         {"Puzzles complete", std::to_string(progress::GetNumberOfSectionsCompleted())},
         {"Time in game", progress::getTimeString()}});
    HSX::Instance->ShowFAQs();
}
