/*
 * Lays out the settings page and works its three switches. Open draws everything from the current
 * settings, and the Toggle functions, reached through the page buttons, change a setting and then
 * show the button that matches it. The advert switch differs: its answer comes from PrivacyFlow,
 * and OnConsentFlowDone draws the switches anew when that is finished. Leaving by close or by back
 * stores the volumes.
 */
#include "game/example.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/getters.h"
#include "progress/settings.h"
#include "services/privacy/privacy_flow.h"
#include "toolkit/touch/custom_input.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;

// Two buttons in one place, of which the one that names the state shows.
struct Switch {
    // References to popup's pointers, because the switches below are set up as constants and must
    // see the controls once those are built.
    NuiFlowingText*& heading;
    NuiButton*& on;
    NuiText*& onCaption;
    NuiButton*& off;
    NuiText*& offCaption;

    // Exactly one of the pair is left showing. Hiding is recursive so that a caption goes with its
    // button.
    void Set(bool state) const {
        on->SetHiddenRecursive(!state);
        off->SetHiddenRecursive(state);
    }

    // Both buttons get the same place and size before Set hides one, so a later toggle needs no
    // new layout.
    void ShowAt(float x, std::string_view headingKey, bool state) const {
        ShowText(heading, Text(headingKey), {.x = x, .y = -68, .scale = 0.4f});
        onCaption->SetText(Text("onMess"));
        offCaption->SetText(Text("offMess"));
        for (NuiButton* button : {on, off}) {
            button->SetLocalPosition(x, -168);
            button->SetScale(0.6f, 0.8f);
        }
        Set(state);
    }
};

// The headings use body texts 1, 7 and 3, since Open needs text 2 for the visual style heading.
const Switch kHints{popup.popuptext1, popup.page1Button, popup.page1ButtonText, popup.page3Button,
                    popup.page3ButtonText};
const Switch kVibration{popup.popuptext7, popup.page5Button, popup.page5ButtonText, popup.page6Button,
                        popup.page6ButtonText};
const Switch kAdverts{popup.popuptext3, popup.page2Button, popup.page2ButtonText, popup.page4Button,
                      popup.page4ButtonText};

// The advert service asks for consent itself, on a form that the third switch opens.
bool CMPON() {
    return PrivacyFlow::Instance->PrivacyOptionsButtonIsExposed();
}

// Takes length as a plain scale factor, unlike LayRulePiece, which works it out from two ends.
void ShowRulePiece(NuiPicture* piece, float x, float length) {
    Show(piece, {.x = x});
    piece->SetScale(length, 1);
}

// With three switches the rule under the volumes runs from end to end of the row, broken for each heading.
// Its pieces are fitted to the headings as drawn, whose widths depend on the texts; a piece with no room
// is left out rather than shown as a stub.
constexpr float kRuleEnd = 270;
// Left free on either side of a heading.
constexpr float kRuleGap = 14;
constexpr float kShortestRulePiece = 24;

// From -270 to -230 the piece is centred on -250 and scaled to 40 over its own width. Headings
// that nearly touch or overlap give a short or negative length, which is hidden here before it can
// become a scale.
void LayRulePiece(NuiPicture* piece, float from, float to) {
    if (to - from < kShortestRulePiece) return Hide({piece});
    Show(piece, {.x = (from + to) / 2});
    piece->SetScale((to - from) / piece->size().x, 1);
}

// Walks from left to right, laying one piece before each heading and a last one after the third. A
// heading at -180 that is 80 wide ends the first piece at -234 and starts the next at -126.
void LayRuleAroundHeadings() {
    float from = -kRuleEnd;
    const std::array<NuiPicture*, 3> before = {popup.spacerAbar3a, popup.spacerAbar3b, popup.spacerAbar3c};
    const std::array<const Switch*, 3> columns = {&kHints, &kVibration, &kAdverts};
    for (int column = 0; column < std::ssize(columns); ++column) {
        NuiFlowingText& heading = *columns[column]->heading;
        // The texts have just been set, so the heading is brought up to date before its width is
        // read.
        heading.SyncIfRequired();
        const float half = heading.Width() / 2;
        LayRulePiece(before[column], from, heading.localPositionX() - half - kRuleGap);
        from = heading.localPositionX() + half + kRuleGap;
    }
    LayRulePiece(popup.spacerAbar3d, from, kRuleEnd);
}

void DontDisplayTargetedAdsChoiceButton() {
    kHints.ShowAt(-90, "hintsMess", progress::Gethintson());
    kVibration.ShowAt(90, "VibrationMess", progress::Getvibrationon());
    // The switches can be drawn again while the page is up, so whatever the three-column layout
    // may have shown is put away.
    Hide({kAdverts.heading, kAdverts.on, kAdverts.off, popup.spacerAbar3b, popup.spacerAbar3c});
    ShowRulePiece(popup.spacerAbar3a, -230, 0.135f);
    ShowRulePiece(popup.spacerAbar3d, 230, 0.135f);
}

void ShowSwitches() {
    const PrivacyFlow& privacy = *PrivacyFlow::Instance;
    // The third column appears if there is a consent form to open or a targeted adverts setting to
    // change. The form takes precedence when both apply.
    if (!CMPON() && !privacy.TargetedAdsSettingIsExposed) return DontDisplayTargetedAdsChoiceButton();

    kHints.ShowAt(-180, "hintsMess", progress::Gethintson());
    kVibration.ShowAt(0, "VibrationMess", progress::Getvibrationon());
    if (CMPON()) {
        // There is no on or off to show for the form, so the state is fixed at true to keep one
        // button in view. Its caption is replaced afterwards, because ShowAt writes the "on" text.
        kAdverts.ShowAt(180, "PrivacyHeadingMess", true);
        kAdverts.onCaption->SetText(Text("optionsMess"));
    } else {
        kAdverts.ShowAt(180, "TargetedAdsMess", privacy.TargetedAdsSettingState());
    }
    LayRuleAroundHeadings();
}

// Gives back the touch input that ToggleTargetedAdverts took away, then reads the state again, as
// the player's choice may have changed it.
void OnConsentFlowDone() {
    CustomInput::instance()->SetEnabled(true);
    ShowSwitches();
}

void Open() {
    TurnOffEverything();
    ShowTitle("settingsMess");
    ShowVolumes();
    Show(popup.spacerAbar, {.y = 196});
    Show(popup.spacerAbar2);
    ShowSwitches();

    ShowText(popup.popuptext2, Text("visualstyleMess"), {.y = -226, .scale = 0.4f});
    Show(popup.spacerAbar4);
    for (NuiButton* button : popup.styleButtons) Show(button);
    Show(popup.styleTick);
    MoveStyleTick(progress::visualstyle);
}

void Close() {
    progress::SetMusicAndSfxVolume();
    DefaultClose();
}

}  // namespace

// The sliders write only to the session, so both ways out have to store the volumes.
const Page settingsPage{.open = Open, .close = Close, .back = progress::SetMusicAndSfxVolume};

void ToggleHints() {
    progress::Sethintson(!progress::Gethintson());
    // Reads the setting back instead of assuming the flip, so the button shows what is in force.
    kHints.Set(progress::Gethintson());
}

void ToggleVibration() {
    progress::Setvibrationon(!progress::Getvibrationon());
    kVibration.Set(progress::Getvibrationon());
}

void ToggleTargetedAdverts() {
    PrivacyFlow& privacy = *PrivacyFlow::Instance;
    // Opening the form leaves touch input on. Only the routines below turn it off, and it stays
    // off until their callback runs.
    if (CMPON()) return privacy.ShowPrivacyOptions();
    CustomInput::instance()->SetEnabled(false);
    // Consent already given is revoked, otherwise it is granted. The button is not flipped here
    // but when the routine reports back.
    Example::StartRoutine(privacy.TargetedAdsSettingState()
                              ? privacy.OnRevoke(OnConsentFlowDone)
                              : privacy.TargetedAdsConsentGiven(OnConsentFlowDone));
}

}  // namespace Popup
