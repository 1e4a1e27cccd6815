/*
 * Draws the developer page of the consent flow: its saved and derived state as labels, then
 * buttons that run the popups and flows, force a consent state, reset the saved data or switch the
 * language. Commands that open something over the game hide the panel first, while the state and
 * language buttons act at once and leave it open. One table of state names serves both the consent
 * label and the state buttons.
 */
#include "engine/json.h"
#include "services/dev/page_helpers.h"
#include "services/language.h"
#include "services/privacy/consent_record.h"

namespace gui = engine::gui;
using namespace services::dev;
using engine::BoolText;
using enum TargetedAdsConsentState;

namespace {

// The map is sorted by enum value, and the state buttons appear in that order. A new state needs
// an entry here to get a button; until then its label shows the bare number.
const std::map<TargetedAdsConsentState, std::string> kStateNames = {
    {Unknown, "Unknown"},
    {NotApplicable, "NotApplicable"},
    {ApplicableButNotDetermined, "ApplicableButNotDetermined"},
    {ConsentGiven, "ConsentGiven"},
    {ConsentDenied, "ConsentDenied"},
};

std::string NameOf(TargetedAdsConsentState state) {
    return kStateNames.contains(state) ? kStateNames.at(state) : std::to_string(static_cast<int>(state));
}

}  // namespace

void PrivacyFlow::Draw(const engine::Rect&) {
    // Optional values that are not set are printed as empty text.
    gui::Label(fmt::format("version: {0} / killSwitch: {1} / countryCode: {2} / countryRegion: {3}",
                           ConfigVersion().value_or(""), BoolText(KillSwitch()), CountryCode.value_or(""),
                           CountryRegion.value_or("")));
    gui::Label(CP::ObjectToJson(*saveData, false));
    gui::Label(CP::ObjectToJson(engine::OrNull(cordwainLocationObject), false));
    gui::Label(fmt::format("saveData.consentState: {0}", NameOf(ConsentState())));
    gui::Label(fmt::format("optInLocation: {0} / ccpaLocation: {1} / ignoredLocation: {2}",
                           FlagText(IsOptInLocation), FlagText(IsCCPALocation), FlagText(IsIgnoredLocation)));
    gui::Label(fmt::format("TargetedAdsSettingIsExposed: {0} / TargetedAdsSettingState: {1}",
                           BoolText(TargetedAdsSettingIsExposed), BoolText(TargetedAdsSettingState())));
    gui::Label(fmt::format("IsDoingOnStart: {0} / IsDoingOnView: {1} / IsDoingOnRevoke: {2}",
                           BoolText(IsDoingOnStart), BoolText(IsDoingOnView), BoolText(IsDoingOnRevoke)));
    DrawFlowButtons();
    DrawStateButtons();
}

void PrivacyFlow::DrawFlowButtons() {
    // Wraps a command so that the panel is hidden before it runs. The inner lambda copies run,
    // because the parameter is gone once the wrapper has returned.
    const auto overGame = [](const char* label, std::function<void()> run) {
        return Command{label, [run] {
                           HidePanel();
                           run();
                       }};
    };
    const auto page = [&](const char* label, ConsentPage which) {
        return overGame(label, [this, which] { StartRoutine(ShowPopup(which)); });
    };
    // Takes a pointer to a member routine, so the flows that share this signature also share one
    // wrapper. The empty braces pass a default Callback, as the page has nothing to do when a flow
    // ends.
    const auto flow = [&](const char* label, engine::Routine (PrivacyFlow::*routine)(Callback)) {
        return overGame(label, [this, routine] { StartRoutine((this->*routine)({})); });
    };
    Buttons(2, {page("ShowPrivacyPolicyPopup", ConsentPage::PrivacyPolicy),
                page("ShowPrivacyPolicyAndTargetedAdsPopup", ConsentPage::PrivacyPolicyAndTargetedAds),
                page("ShowViewPopup", ConsentPage::View), page("ShowRevokePopup", ConsentPage::Revoke)});
    Buttons(3, {flow("TargetedAdsConsentGiven", &PrivacyFlow::TargetedAdsConsentGiven),
                flow("OnStart", &PrivacyFlow::OnStart), flow("OnView", &PrivacyFlow::OnView),
                flow("OnRevoke", &PrivacyFlow::OnRevoke),
                overGame("Privacy policy", [this] { ShowPrivacyPolicy(); }),
                overGame("Terms and conditions", [this] { ShowTermsAndConditions(); })});
}

void PrivacyFlow::DrawStateButtons() {
    std::vector<Command> states;
    // The command may hold its entry by reference because kStateNames lasts for the whole program.
    for (const auto& entry : kStateNames)
        states.push_back({entry.second, [this, &entry] { SetConsentState(entry.first); }});
    states.push_back({"ResetSaveData", [this] { ResetSaveData(); }});
    Buttons(3, states);

    std::vector<Command> languages;
    // The button of the language already in use is disabled.
    for (const services::LanguageName& entry : services::Languages()) {
        languages.push_back({std::string(entry.name), [this, &entry] { SetLanguage(entry.language); },
                             entry.language != language});
    }
    Buttons(4, languages);
}
