// The flows, and the rules for when a consent page may show.
#include "services/privacy/privacy_flow.h"

#include "services/language.h"
#include "services/privacy/consent_popups.h"
#include "services/privacy/consent_record.h"

using enum TargetedAdsConsentState;
using engine::Routine;

namespace {

constexpr float kStartPageDelay = 0.5f;

// Calling an empty std::function would throw.
void Run(const PrivacyFlow::Callback& callback) {
    if (callback) callback();
}

// Chances count from 0.
bool IsDue(std::uint32_t chance, std::uint32_t frequency) {
    // A frequency of 0 allows the first chance only, and is kept away from the division. With 3,
    // chances 0, 3 and 6 are due.
    return frequency == 0 ? chance == 0 : chance % frequency == 0;
}

// Points into the configuration itself, so that callers can change its limits and counters. Do not
// hold the pointer across a co_await, since a download may replace the configuration meanwhile.
consent::PopupConfig* PageIn(std::optional<consent::ConfigObject>& config, ConsentPage page) {
    return config && config->popup(page) ? &*config->popup(page) : nullptr;
}

}  // namespace

Routine PrivacyFlow::OnStart(Callback callback) {
    co_return Run(callback);
}

Routine PrivacyFlow::OnView(Callback callback) {
    co_return Run(callback);
}

Routine PrivacyFlow::OnRevoke(Callback callback) {
    if (Ready()) {
        IsDoingOnRevoke = true;
        if (CanShowPopup(ConsentPage::Revoke)) {
            co_await ShowPopup(ConsentPage::Revoke);
        } else {
            // When the page may not show, turning the switch off is itself the answer. When it
            // does show, leaving it by the back key changes nothing.
            SetConsentState(ConsentDenied);
        }
        IsDoingOnRevoke = false;
    }
    Run(callback);
}

Routine PrivacyFlow::TargetedAdsConsentGiven(Callback callback) {
    if (Ready()) {
        SetConsentState(ConsentGiven);
        co_await engine::NextFrame();
    }
    Run(callback);
}

Routine PrivacyFlow::DefaultOnStart(Callback callback) {
    // An unknown location also skips the pages, and the callback then runs without the delay.
    if (Ready() && LocationCallsForPages()) {
        IsDoingOnStart = true;
        co_await engine::WaitSeconds(kStartPageDelay);
        // The state is read after the delay, since a refresh may have changed it meanwhile.
        const ConsentPage page =
            ConsentIsLacking() ? ConsentPage::PrivacyPolicyAndTargetedAds : ConsentPage::PrivacyPolicy;
        // A player with NotApplicable sees the policy page until it is accepted, while one with
        // ConsentGiven sees neither page.
        const bool wanted = ConsentIsLacking() || (ConsentState() != ConsentGiven && !saveData->accepted);
        // `wanted` is tested first because CanShowPopup() can use up one of the page's chances.
        if (wanted && CanShowPopup(page)) co_await ShowPopup(page);
        IsDoingOnStart = false;
    }
    HasDoneOnStart = true;
    Run(callback);
}

Routine PrivacyFlow::DefaultOnView(Callback callback) {
    if (Ready() && LocationCallsForPages() && ConsentIsLacking() && CanShowPopup(ConsentPage::View)) {
        IsDoingOnView = true;
        co_await ShowPopup(ConsentPage::View);
        IsDoingOnView = false;
    }
    Run(callback);
}

bool PrivacyFlow::ConsentIsLacking() const {
    // A refusal counts as lacking, so the player may be asked again within the page's limits.
    // Unknown does not count.
    return ConsentState() == ApplicableButNotDetermined || ConsentState() == ConsentDenied;
}

consent::PopupConfig* PrivacyFlow::PopupConfigOf(ConsentPage page) {
    consent::PopupConfig* config = PageIn(configObject, page);
    return config ? config : PageIn(shippedConfig, page);
}

// Texts that the configuration in use lacks come from the shipped one. None when there are still too few.
std::optional<std::vector<std::string>> PrivacyFlow::GetStrings(ConsentPage page) {
    std::vector<std::string> strings;
    for (const consent::PopupConfig* config : {PageIn(configObject, page), PageIn(shippedConfig, page)}) {
        const auto* texts =
            config ? services::FindLocalisation(config->localisations, services::LanguageKey(language))
                   : nullptr;
        // The shipped texts continue where the first list stopped: if the configuration in use has
        // texts 0 to 4 of a page that needs 7, the shipped one supplies 5 and 6. The first missing
        // index ends a list, even if later ones exist.
        while (texts && texts->GetString(strings.size()))
            strings.push_back(*texts->GetString(strings.size()));
    }
    if (strings.size() < popup(page).textItems.size()) return std::nullopt;
    return strings;
}

bool PrivacyFlow::CanShowPopup(ConsentPage page) {
    if (!GetStrings(page)) return false;
    // The pointer cannot be null here: a page in neither configuration has no strings and was
    // turned away above.
    consent::PopupConfig& config = *PopupConfigOf(page);
    const consent::PlatformConfig* limits = config.Limits();
    if (!limits) return true;
    // Sessions count from 1 and chances from 0, hence the subtraction. A frequency of 3 allows
    // sessions 1, 4 and 7.
    if (!limits->on || !IsDue(saveData->sessionCount - 1, limits->interSessionFrequency)) return false;

    const auto shown = saveData->popupShowCounts.find(config.id);
    const bool counted = shown != saveData->popupShowCounts.end();
    // A maximum of 0 sets no limit; with 2, the third showing is refused.
    if (counted && limits->maxShowCount != 0 && shown->second >= limits->maxShowCount) return false;
    // The counter moves only when the tests above have passed, whether or not the page is then
    // due. With a frequency of 2, the first, third and fifth such calls return true.
    return IsDue(config.intraSessionCounter++, limits->intraSessionFrequency);
}

// The count is written with the record's next save.
std::uint32_t PrivacyFlow::IncrementPopupShowCount(const std::string& id) {
    // A new id starts at 0, so the first showing returns 1.
    return ++saveData->popupShowCounts[id];
}

Routine PrivacyFlow::ShowPopup(ConsentPage page) {
    const auto strings = Ready() ? GetStrings(page) : std::nullopt;
    if (!strings) co_return;
    // The showing is counted as the page opens, so one left without an answer counts too.
    Routine show = popup(page).Show(*strings, IncrementPopupShowCount(PopupConfigOf(page)->id),
                                    [this, page](bool agreed) { OnAnswer(page, agreed); });
    co_await std::move(show);
}

void PrivacyFlow::OnAnswer(ConsentPage page, bool agreed) {
    // This page has only an accept button, so `agreed` is not looked at and the advert consent is
    // left alone.
    if (page == ConsentPage::PrivacyPolicy) {
        saveData->accepted = true;
        VornSaveDataObjectExtensions::Save(*saveData, true);
    } else if (!agreed) {
        SetConsentState(ConsentDenied);
    } else if (page != ConsentPage::Revoke) {
        SetConsentState(ConsentGiven);
    }
}
