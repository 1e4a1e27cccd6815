// The consent state and the country rules.
#include "services/privacy/privacy_flow.h"

#include <algorithm>

#include "ads/mediation/alm.h"
#include "engine/node.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "platform/links.h"
#include "services/endpoints.h"
#include "services/privacy/consent_popups.h"
#include "services/privacy/consent_record.h"

using enum TargetedAdsConsentState;

namespace {

bool Lists(const std::vector<std::string>& codes, const std::string& code) {
    return std::ranges::find(codes, code) != codes.end();
}

// The other three states follow from the location, or from its not being known yet, and may be
// replaced by UpdateConsentState().
bool IsPlayersChoice(TargetedAdsConsentState state) {
    return state == ConsentGiven || state == ConsentDenied;
}

// The addresses come from the configuration, which may be a downloaded one; whatever
// IsWebAddress() refuses is silently not opened.
void Browse(const std::string& url) {
    if (services::IsWebAddress(url)) platform::Get<platform::WebView>().ShowSafeBrowsing(url);
}

}  // namespace

const DevLogger PrivacyFlow::DL{"PrivacyFlow",
                                [](auto, auto) { return engine::settings::Bool("privacy.logging", true); }};

// Constructor and destructor stand here because the header only declares SaveData, and unique_ptr
// needs the whole type to delete it.
PrivacyFlow::PrivacyFlow() : saveData(std::make_unique<SaveData>()) {}
PrivacyFlow::~PrivacyFlow() = default;

void PrivacyFlow::OnCreate() {
    using namespace PrivacyFlowPopups;
    Module::OnCreate();
    // The order must match the values of ConsentPage, since popup() uses the page as an index into
    // this array.
    popups = {&node().Add<PrivacyPolicyPopup>(), &node().Add<PrivacyPolicyAndTargetedAdsPopup>(),
              &node().Add<ViewPopup>(), &node().Add<RevokePopup>()};
}

void PrivacyFlow::Start() {
    Ready();
}

bool PrivacyFlow::Ready() {
    if (KillSwitch()) return false;
    // The exchange marks the session as begun and returns the old mark, so the load and the count
    // below happen once per object, however often Update() asks.
    if (std::exchange(sessionBegun, true)) return true;

    VornSaveDataObjectExtensions::Init(*saveData, SaveData::Key);
    VornSaveDataObjectExtensions::Load(*saveData);
    // A new record holds 0, so its first session becomes 1. The count is saved at once, so that it
    // does not depend on a later change of consent.
    ++saveData->sessionCount;
    VornSaveDataObjectExtensions::Save(*saveData, false);
    refresh = true;
    return true;
}

void PrivacyFlow::ResetSaveData() {
    if (!Ready()) return;
    VornSaveDataObjectExtensions::Save(VornSaveExtensions::NewObject(*VornSave::Instance, saveData), false);
}

void PrivacyFlow::Update() {
    // Ready() is asked first, so a request made while the kill switch is on stays pending until it
    // goes off.
    if (Ready() && std::exchange(refresh, false)) Refresh();
}

void PrivacyFlow::OnFocus(bool hasFocus) {
    if (hasFocus && !KillSwitch()) SetTargetedAdsSettingIsExposed();
}

// The order matters: the country tests need the codes, the consent state needs the opt-in result,
// and the exposure of the setting needs both. The overrides are written again each time, because a
// newer configuration arrives without them.
void PrivacyFlow::Refresh() {
    SetCountryCodeAndRegion();
    SetOptInLocation();
    SetCCPALocation();
    SetIgnoredLocation();
    UpdateConsentState();
    SetTargetedAdsSettingIsExposed();
    OverridePrivacyPolicyAndTargetedAdsPopup();
}

void PrivacyFlow::SetCountryCodeAndRegion() {
    if (!cordwainLocationObject) return;
    CountryCode = engine::ToUpper(cordwainLocationObject->country.code);
    CountryRegion = engine::ToUpper(cordwainLocationObject->country.region);
}

void PrivacyFlow::SetOptInLocation() {
    // With the location or the list missing, the flag keeps its value. Empty means not known,
    // which UpdateConsentState() treats differently from false.
    if (!CountryCode || !configObject || !configObject->optInCountries) return;
    IsOptInLocation = Lists(*configObject->optInCountries, *CountryCode);
}

void PrivacyFlow::SetCCPALocation() {
    if (!CountryCode || !CountryRegion || !configObject || !configObject->optOutStates) return;
    // The region counts only within the US: with "CA" listed, US and CA match, while another
    // country whose region is also "CA" does not.
    IsCCPALocation = *CountryCode == "US" && Lists(*configObject->optOutStates, *CountryRegion);
}

void PrivacyFlow::SetIgnoredLocation() {
    if (!CountryCode || !CountryRegion || !configObject || !configObject->ignoredLocations) return;
    const auto& ignored = *configObject->ignoredLocations;
    const auto entry = ignored.find(*CountryCode);
    // An empty region in the entry ignores the whole country; otherwise only that region is
    // ignored. A country without an entry gives false, which is what lets the pages show.
    IsIgnoredLocation = entry != ignored.end() && (entry->second.empty() || entry->second == *CountryRegion);
}

void PrivacyFlow::UpdateConsentState() {
    // The location never overwrites a choice already given or denied, and while the opt-in result
    // is unknown the state stays as it was. Without a choice, a player who moves out of an opt-in
    // country goes from ApplicableButNotDetermined to NotApplicable.
    if (IsPlayersChoice(ConsentState()) || !IsOptInLocation) return;
    SetConsentState(*IsOptInLocation ? ApplicableButNotDetermined : NotApplicable);
}

void PrivacyFlow::SetTargetedAdsSettingIsExposed() {
    // An unknown flag compares unequal to true and so counts as no. A player who has chosen keeps
    // the setting wherever they are.
    TargetedAdsSettingIsExposed =
        IsOptInLocation == true || IsCCPALocation == true || IsPlayersChoice(ConsentState());
}

void PrivacyFlow::OverridePrivacyPolicyAndTargetedAdsPopupConfig(
    std::optional<std::uint32_t> maxShowCount, std::optional<std::uint32_t> interSessionFrequency) {
    if (KillSwitch()) return;
    privacyPolicyAndTargetedAdsPopupPCO = {maxShowCount, interSessionFrequency};
    refresh = true;
}

void PrivacyFlow::OverridePrivacyPolicyAndTargetedAdsPopup() {
    const auto& overrides = privacyPolicyAndTargetedAdsPopupPCO;
    consent::PopupConfig* config = PopupConfigOf(ConsentPage::PrivacyPolicyAndTargetedAds);
    if (!overrides || !config) return;

    consent::PlatformConfig& limits = config->Limits() ? *config->Limits() : config->google[""];
    // An absent override leaves the limit as it stands: with 3 and nothing given, only the show
    // count changes.
    limits.maxShowCount = overrides->maxShowCount.value_or(limits.maxShowCount);
    limits.interSessionFrequency = overrides->interSessionFrequency.value_or(limits.interSessionFrequency);
}

TargetedAdsConsentState PrivacyFlow::ConsentState() const {
    return saveData->consentState;
}

void PrivacyFlow::SetConsentState(TargetedAdsConsentState state) {
    // The record must be loaded before it is changed, or the later load would overwrite the new
    // state. A session that has begun is enough, so an answer to an open page is still kept if the
    // kill switch comes on meanwhile.
    if (!sessionBegun && !Ready()) return;
    // The exchange returns the old state, so listeners hear real changes only, and after the save.
    const bool changed = std::exchange(saveData->consentState, state) != state;
    VornSaveDataObjectExtensions::Save(*saveData, true);
    if (changed) OnConsentStateChangedEvent.Raise();
}

bool PrivacyFlow::TargetedAdsSettingState() const {
    // Where no consent is needed the adverts count as on; Unknown and ApplicableButNotDetermined
    // count as off.
    return ConsentState() == NotApplicable || ConsentState() == ConsentGiven;
}

bool PrivacyFlow::IsUsingCMP() const {
    return ALM::Instance && ALM::Instance->GetConsentFlowUserGeography() == platform::UserGeography::Gdpr;
}

std::optional<std::string> PrivacyFlow::ConfigVersion() const {
    return configObject ? configObject->version : std::nullopt;
}

void PrivacyFlow::ShowPrivacyPolicy() {
    if (configObject && !KillSwitch()) Browse(configObject->privacyPolicyUrl);
}

void PrivacyFlow::ShowTermsAndConditions() {
    if (configObject && !KillSwitch()) Browse(configObject->termsAndConditionsUrl);
}

void PrivacyFlow::ShowPrivacyOptions() {
    if (ALM::Instance) ALM::Instance->ShowCmpForExistingUser();
}

void PrivacyFlow::SetLanguage(engine::SystemLanguage newLanguage) {
    if (!KillSwitch()) language = newLanguage;
}

void PrivacyFlow::SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    if (KillSwitch()) return;
    for (PrivacyFlowPopups::Popup* page : popups) page->SetColor(red, green, blue);
}
