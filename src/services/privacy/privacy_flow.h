// Consent to targeted adverts: the saved choice, the rules of the player's country, and the pages that ask.
// The choice drives the settings page and the support metadata; no advert service is told of it.
//
// Start a flow on your own component. Its callback, which may be empty, always runs. With the configuration's
// kill switch on, the flows only run their callbacks and nothing changes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/event.h"
#include "services/module.h"
#include "services/privacy/consent_config.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

namespace PrivacyFlowPopups {
class Popup;
}

enum class TargetedAdsConsentState {
    Unknown = 0,
    NotApplicable = 100,
    ApplicableButNotDetermined = 200,
    ConsentGiven = 300,
    ConsentDenied = 400,
};

class PrivacyFlow : public services::Module<PrivacyFlow>, public IControlPanelDrawer {
public:
    using Callback = std::function<void()>;
    struct SaveData;

    static inline engine::Event<> OnConsentStateChangedEvent;

    // The configuration in use: shipped, cached or downloaded, whichever is newest.
    static inline std::optional<consent::ConfigObject> configObject;
    static inline std::optional<consent::CordwainLocationObject> cordwainLocationObject;
    // The country rules are to be applied again in the next frame.
    static inline bool refresh = false;

    // Run before the first scene loads. Puts a configuration in place and starts the two downloads.
    static void RuntimeInitializeOnLoad();

    PrivacyFlow();
    ~PrivacyFlow() override;

    // The game's own moments. Both only run the callback, at once.
    engine::Routine OnStart(Callback callback);
    engine::Routine OnView(Callback callback);
    // The settings page's switch, turned off and on.
    engine::Routine OnRevoke(Callback callback);
    engine::Routine TargetedAdsConsentGiven(Callback callback);
    // Fuller flows, which show a page where the location calls for one.
    engine::Routine DefaultOnStart(Callback callback);
    engine::Routine DefaultOnView(Callback callback);

    void ShowPrivacyPolicy();
    void ShowTermsAndConditions();
    // The advert service's own consent form.
    void ShowPrivacyOptions();

    void SetLanguage(engine::SystemLanguage newLanguage);
    void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // An absent value clears that override.
    void OverridePrivacyPolicyAndTargetedAdsPopupConfig(std::optional<std::uint32_t> maxShowCount,
                                                        std::optional<std::uint32_t> interSessionFrequency);

    TargetedAdsConsentState ConsentState() const;
    void SetConsentState(TargetedAdsConsentState state);
    // Targeted adverts count as on.
    bool TargetedAdsSettingState() const;
    // The advert service runs its own consent flow where the player is.
    bool IsUsingCMP() const;
    bool PrivacyOptionsButtonIsExposed() const { return IsUsingCMP(); }
    std::optional<std::string> ConfigVersion() const;

    // Applies the page's limits, and counts this as one of its chances.
    bool CanShowPopup(ConsentPage page);
    PrivacyFlowPopups::Popup& popup(ConsentPage page) const {
        return *popups[static_cast<std::size_t>(page)];
    }

    void Draw(const engine::Rect& rect) override;

    // The settings page shows the targeted-adverts choice.
    bool TargetedAdsSettingIsExposed = false;
    // None until the location is known.
    std::optional<std::string> CountryCode, CountryRegion;
    std::optional<bool> IsOptInLocation, IsCCPALocation, IsIgnoredLocation;
    bool IsDoingOnStart = false;
    bool HasDoneOnStart = false;
    bool IsDoingOnView = false;
    bool IsDoingOnRevoke = false;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;

private:
    struct PlatformConfigOverrides {
        std::optional<std::uint32_t> maxShowCount, interSessionFrequency;
    };

    static bool KillSwitch() { return configObject && configObject->killSwitch; }
    static engine::Routine GetConfigJson();
    static engine::Routine GetLocationJson();

    // False while the kill switch is on. The first time that it is off, loads the record and counts the
    // session.
    bool Ready();
    void ResetSaveData();

    void Refresh();
    // The location's codes are upper-cased; the configuration's lists are compared with them exactly.
    void SetCountryCodeAndRegion();
    void SetOptInLocation();
    void SetCCPALocation();
    void SetIgnoredLocation();
    void UpdateConsentState();
    void SetTargetedAdsSettingIsExposed();
    void OverridePrivacyPolicyAndTargetedAdsPopup();

    bool LocationCallsForPages() const { return IsIgnoredLocation == false; }
    bool ConsentIsLacking() const;
    consent::PopupConfig* PopupConfigOf(ConsentPage page);
    std::optional<std::vector<std::string>> GetStrings(ConsentPage page);
    std::uint32_t IncrementPopupShowCount(const std::string& id);
    engine::Routine ShowPopup(ConsentPage page);
    void OnAnswer(ConsentPage page, bool agreed);

    void DrawFlowButtons();
    void DrawStateButtons();

    static const DevLogger DL;
    // Fills in for pages and texts that a download lacks.
    static inline std::optional<consent::ConfigObject> shippedConfig;

    std::unique_ptr<SaveData> saveData;
    bool sessionBegun = false;
    std::optional<PlatformConfigOverrides> privacyPolicyAndTargetedAdsPopupPCO;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    std::array<PrivacyFlowPopups::Popup*, ConsentPageCount> popups{};
};
