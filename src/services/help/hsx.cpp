// Start-up, and the opening of the support screens.
#include "services/help/hsx.h"

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/json.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "services/attribution/af.h"
#include "services/privacy/privacy_flow.h"
#include "support/date_time_extensions.h"

using platform::CustomerSupport;

namespace {

std::string ConsentStateJson(const PrivacyFlow& privacy) {
    using engine::OrNull;
    return engine::WriteJson({
        {"CountryCode", OrNull(privacy.CountryCode)},
        {"CountryRegion", OrNull(privacy.CountryRegion)},
        {"IsOptInLocation", OrNull(privacy.IsOptInLocation)},
        {"IsCCPALocation", OrNull(privacy.IsCCPALocation)},
        {"IsIgnoredLocation", OrNull(privacy.IsIgnoredLocation)},
        {"ConfigVersion", OrNull(privacy.ConfigVersion())},
        {"TargetedAdsSettingIsExposed", privacy.TargetedAdsSettingIsExposed},
        {"TargetedAdsSettingState", privacy.TargetedAdsSettingState()},
        {"IsUsingCMP", privacy.IsUsingCMP()},
        {"PrivacyOptionsButtonIsExposed", privacy.PrivacyOptionsButtonIsExposed()},
    });
}

}  // namespace

// The order matters. Init hands this object to the service as its listener, and HandleEvent
// compares threads with `mainThread`, so that is set first. Init also logs the launch, which needs
// the loaded record and the new launch number: after a stored count of 11, the first breadcrumb
// begins with "(12)". Save only marks the record; the routine started last does the writing.
void HSX::OnCreate() {
    Module::OnCreate();
    mainThread = std::this_thread::get_id();
    saveData = SaveData::Load();
    saveData.CountLaunch();
    Save();
    launched = engine::Now();
    if (settings.autoInit) Init();
    StartRoutine(WriteEventLog());
}

void HSX::OnDestroy() {
    // The service holds a plain pointer to this object, so it must be taken back before the object
    // goes. Without an earlier Init there is no service and nothing happens.
    WithSdk([](CustomerSupport& service) { service.SetListener(nullptr); });
}

void HSX::Init() {
    services::Attempt([this] {
        // Set before the rest, because Login, RequestUnreadMessageCount and LogEvent below reach
        // the service through WithSdk, which does nothing while this is null.
        sdk = &platform::Get<CustomerSupport>();
        sdk->Install(android.appId, DomainName, {{"enableInAppNotification", true}});
        sdk->SetListener(this);
        IsInitialised = true;
        if (settings.autoLoginWithDeviceId) Login(engine::device::UniqueId());
        RequestUnreadMessageCount();
        LogEvent(AppEventsKey, engine::application::Version() + " launched");
        // A second Init would otherwise subscribe again, and each advert event would be logged
        // twice.
        subscriptions.Clear();
        LogAdvertEvents();
        LogOfferwallEvents();
    });
}

void HSX::OnFocus(bool hasFocus) {
    // Queued events do not wait for the next Update, and are handled even before Init has
    // succeeded.
    ProcessQueuedEvents();
    if (!IsInitialised) return;
    if (hasFocus) RequestUnreadMessageCount();
    LogEvent(AppEventsKey, hasFocus ? "Got focus" : "Lost focus");
}

void HSX::Login(const std::string& userId) {
    // Kept even when there is no service, since the event log page and its address are named after
    // this user.
    UserId = userId;
    WithSdk([&](CustomerSupport& service) {
        service.Login({{"userId", userId}});
        platform::Get<platform::CrashReports>().SetCustomKey("Helpshift_LoginId", userId);
    });
}

void HSX::RequestUnreadMessageCount() {
    WithSdk([](CustomerSupport& service) { service.RequestUnreadMessageCount(true); });
}

void HSX::ShowFAQs() {
    // Taken outside WithSdk, so the tags and metadata are used up even when no service is there to
    // show the screen. The other Show methods do the same.
    const auto config = TakeScreenConfig();
    WithSdk([&](CustomerSupport& service) { service.ShowFAQs(config); });
}

void HSX::ShowConversation() {
    const auto config = TakeScreenConfig();
    WithSdk([&](CustomerSupport& service) { service.ShowConversation(config); });
}

void HSX::ShowFAQSection(const std::string& sectionId) {
    const auto config = TakeScreenConfig();
    WithSdk([&](CustomerSupport& service) { service.ShowFAQSection(sectionId, config); });
}

void HSX::ShowSingleFAQ(const std::string& publishId) {
    const auto config = TakeScreenConfig();
    WithSdk([&](CustomerSupport& service) { service.ShowSingleFAQ(publishId, config); });
}

void HSX::CloseSession() {
    WithSdk([](CustomerSupport& service) { service.CloseSession(); });
}

void HSX::SetLanguage(const std::string& languageCode) {
    WithSdk([&](CustomerSupport& service) { service.SetLanguage(languageCode); });
}

void HSX::LeaveBreadcrumb(const std::string& text) {
    WithSdk([&](CustomerSupport& service) { service.LeaveBreadcrumb(text); });
}

void HSX::Log(Level level, const std::string& tag, const std::string& text) {
    WithSdk([&](CustomerSupport& service) { service.Log(level, tag, text); });
}

// Gathers what a support screen is opened with. Other modules add their metadata first, then the
// common entries follow. A failure while gathering does not stop the screen: the configuration is
// built from what `customMetadata` holds by then.
CustomerSupport::Config HSX::TakeScreenConfig() {
    tags.insert(tags.end(), {"hsx", "google"});
    services::Attempt([this] {
        OnCustomMetadataEvent.Raise(customMetadata);
        for (const auto& [name, value] : CommonMetadata()) {
            // emplace does not overwrite: a name that is already present keeps its value, and the
            // loop ends there.
            if (!customMetadata.emplace("[Common] " + name, value).second) break;
        }
    });
    // `tags` and `customMetadata` are emptied as well, by the exchanges below. Otherwise "hsx" and
    // "google" would be added again at each opening, and old metadata would go out with a later
    // screen.
    customIssueFields.clear();
    return {
        {"enableContactUs", "AFTER_VIEWING_FAQS"},
        {"fullPrivacy", "true"},
        {"presentFullScreenOniPad", "true"},
        {"tags", std::exchange(tags, {})},
        {"customMetadata", std::exchange(customMetadata, {})},
    };
}

// Not a plain getter: when the log has entries, it also builds the log page and its address and
// keeps both. The address goes out with the metadata, while the page waits for the
// "conversationStart" event to be uploaded. The page therefore shows the log as it was when the
// screen opened.
TextPairs HSX::CommonMetadata() {
    const platform::Device& device = platform::Get<platform::Device>();
    TextPairs entries = {
        {"Install mode", std::string(NameOf(device.GetInstallMode()))},
        {"Installer name", device.InstallerName()},
        {"Device id", engine::device::UniqueId()},
        {"App launched", DateTimeExtensions::ToStringEnglishGB(launched)},
    };
    if (!saveData.eventsDic.empty()) {
        GenerateHtmlAndUriForS3();
        entries.emplace_back("S3 Uri", s3Uri);
    }
    if (!saveData.versionsDic.empty()) {
        entries.emplace_back("When last launched version", engine::WriteJson(saveData.versionsDic, true));
    }
    if (!saveData.appFirstLaunched.empty())
        entries.emplace_back("When first launched", saveData.appFirstLaunched);
    if (PrivacyFlow::Instance) entries.emplace_back("PrivacyFlow", ConsentStateJson(*PrivacyFlow::Instance));
    // An absent string and an empty one are both left out, so the dereference below has a value to
    // read.
    if (AF::Instance && !AF::Instance->ConversionDataString.value_or("").empty()) {
        entries.emplace_back("AppsFlyer conversion data", *AF::Instance->ConversionDataString);
    }
    return entries;
}
