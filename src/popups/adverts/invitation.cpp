// The invitation to join Wendrake, the game's sibling service.
#include "play/info.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/offers.h"

namespace Popup {
namespace {

// Reached from the page's button and from the logo alike, so both record the engagement before the
// popup goes.
void EngageWithWendrake() {
    PlayerProgress::SetWendrakeHasEngaged();
    Dismiss(Clock::Stopped);
}

void StartInvitation() {
    std::string intro = Text("wendrakeintroMess");
    // Each call replaces one marker, so a text that repeats a marker would keep the second. With
    // 50 free coins, the X marker becomes 50.
    intro = Info::ReplaceFirst(intro, "<X>", std::to_string(PlayerProgress::WendrakeInitialFreeCoins));
    intro = Info::ReplaceFirst(intro, "<Y>", std::to_string(PlayerProgress::WendrakeInitialFreeTokens));

    ShowTitle("getfreecoinsandtokensMess", {.y = 330, .scale = 0.625f});
    ShowText(popup.popuptext1, intro, {.y = 240, .scale = 0.5f});
    Show(popup.WendrakeBackground1);
    Show(popup.WhatsAppLogo);
    ShowText(popup.popuptext2, Text("wendrakeintro2Mess"), {.y = -140, .scale = 0.45f});
    ShowText(popup.popuptext3, Text("optoutanytimeMess"), {.y = -246, .scale = 0.25f});
    ShowButton(0, "connectnowMess", {.y = -326});
    // Follows ShowButton, so that this place and scale are the ones the label keeps.
    Place(popup.popupLabel[0], {.y = 30, .scale = 0.575f});
}

}  // namespace

const Page invitationPage{.start = StartInvitation, .button = [](int) { EngageWithWendrake(); }};

void BuildInvitation() {
    popup.WendrakeBackground1 = Ui().Picture(
        {.id = "WendrakeBackground1", .at = {130, 0}, .frame = "puzzleinplay.png", .scale = 0.375f});
    // Has its own tap handler, and so does not pass through the page's button callback.
    popup.WhatsAppLogo = Ui().Button({.id = "WhatsAppLogo",
                                      .at = {-100, 0},
                                      .frame = "WhatsAppLogo.png",
                                      .scale = 0.5f,
                                      .downColour = Nui::kMidGrey,
                                      .onTap = EngageWithWendrake});
}

// Puts away just the two parts built here; the title, the texts and the button are shared with
// other pages.
void ResetInvitation() {
    Hide({popup.WendrakeBackground1, popup.WhatsAppLogo});
}

}  // namespace Popup
