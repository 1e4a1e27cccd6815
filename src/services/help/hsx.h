// Customer support: the help pages, the conversation with support staff, and the event log that staff read.
//
// No operation throws. The service may deliver its events on any thread; they are queued under `queueLock`
// and every event below is raised on the main thread. Nothing else here is locked.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/date_time.h"
#include "engine/event.h"
#include "engine/subscriptions.h"
#include "platform/customer_support.h"
#include "services/help/event_log.h"
#include "services/module.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class HSX : public services::Module<HSX>,
            public platform::CustomerSupport::Listener,
            public IControlPanelDrawer,
            public IControlPanelEventHandler {
public:
    using TextMap = std::map<std::string, std::string>;
    using EventData = platform::CustomerSupport::EventData;
    using SaveData = SupportEventLog;

    struct Settings {
        bool autoInit = true;
        bool autoLoginWithDeviceId = false;
    };
    struct PlatformSettings {
        std::string appId;
    };

    struct OnMessageAddedEventParameters {
        std::string body;  // of a text message only
        std::string type;
    };
    struct OnConversationStatusEventParameters {
        std::string latestIssueId;
        std::string latestIssuePublishId;
        bool open = false;
    };
    struct OnRatingSubmittedEventParameters {
        std::int64_t rating = 0;
        std::string feedback;
    };

    // Raised as a screen opens, for other modules to add to its metadata.
    static inline engine::Event<TextMap&> OnCustomMetadataEvent;
    static inline engine::Event<> OnSessionBeganEvent, OnSessionEndedEvent, OnUnreadMessageCountChangedEvent;
    // With the first message.
    static inline engine::Event<const std::string&> OnConversationStartedEvent;
    static inline engine::Event<> OnConversationEndedEvent, OnConversationResolvedEvent,
        OnConversationRejectedEvent, OnConversationReopenedEvent;
    static inline engine::Event<const OnMessageAddedEventParameters&> OnMessageAddedEvent;
    static inline engine::Event<const OnConversationStatusEventParameters&> OnConversationStatusEvent;
    static inline engine::Event<const OnRatingSubmittedEventParameters&> OnRatingSubmittedEvent;

    // Topics of the event log, and the number of entries that each keeps.
    static constexpr const char* AppEventsKey = "[Common] App";
    static constexpr const char* MaxEventsRVKey = "[Common] Max RV";
    static constexpr const char* MaxEventsInterstitialKey = "[Common] Max Interstitial";
    static constexpr const char* MaxEventsBannerKey = "[Common] Max Banner";
    static constexpr const char* TapjoyEventsKey = "[Common] Tapjoy";
    static constexpr const char* IronSourceBannerEventsKey = "[Common] IronSource Banner";
    static constexpr const char* IronSourceInterstitialEventsKey = "[Common] IronSource Interstitial";
    static constexpr const char* IronSourceRVEventsKey = "[Common] IronSource RV";
    static constexpr const char* TapResearchEventsKey = "[Common] TapResearch";
    static constexpr int EntriesPerTopic = 100;

    void Init();
    void Login(const std::string& userId);
    void RequestUnreadMessageCount();

    // Each screen takes `tags` and `customMetadata` with it and leaves them empty.
    void ShowFAQs();
    void ShowConversation();
    void ShowFAQSection(const std::string& sectionId);
    void ShowSingleFAQ(const std::string& publishId);
    void CloseSession();

    void SetCustomMetadata(TextMap metadata) { customMetadata = std::move(metadata); }
    void SetTags(std::vector<std::string> newTags) { tags = std::move(newTags); }
    // Accepted, and never sent.
    void SetCustomIssueFields(EventData fields) { customIssueFields = std::move(fields); }
    void SetLanguage(const std::string& languageCode);

    void LeaveBreadcrumb(const std::string& text);
    void LogVerbose(const std::string& tag, const std::string& text) { Log(Level::Verbose, tag, text); }
    void LogDebug(const std::string& tag, const std::string& text) { Log(Level::Debug, tag, text); }
    void LogInfo(const std::string& tag, const std::string& text) { Log(Level::Info, tag, text); }
    void LogWarning(const std::string& tag, const std::string& text) { Log(Level::Warning, tag, text); }
    void LogError(const std::string& tag, const std::string& text) { Log(Level::Error, tag, text); }

    // Adds to the event log, which is written at most once a frame.
    void LogEvent(const std::string& key, const std::string& text, int cap = EntriesPerTopic);
    // A breadcrumb that begins with the launch number.
    void BreadCrumb(const std::string& text);
    void Save() { saveToPlayerPrefs = true; }

    void HandleEvent(const std::string& name, const EventData& data) override;
    void AuthenticationFailedForUser(int /*reason*/) override {}

    using IControlPanelDrawer::Init;
    void Draw(const engine::Rect& rect) override;
    void OnEvent(ControlPanelEvent) override {}

    Settings settings;
    PlatformSettings android;
    std::string DomainName;

    bool IsInitialised = false;
    // The support screens are open.
    bool IsSessionActive = false;
    int UnreadMessageCount = 0;
    std::optional<std::string> UserId;

    TextMap customMetadata;
    std::vector<std::string> tags;
    SaveData saveData;

protected:
    void OnCreate() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override { WriteEventLogIfMarked(); }
    void OnDestroy() override;

private:
    using Level = platform::CustomerSupport::LogLevel;

    struct CPVars {
        std::string faqSectionId;
        std::string faqId;
    };

    template <typename Call>
    void WithSdk(Call&& call) {
        if (sdk) services::Attempt([&] { call(*sdk); });
    }
    void Log(Level level, const std::string& tag, const std::string& text);

    platform::CustomerSupport::Config TakeScreenConfig();
    TextPairs CommonMetadata();

    void ProcessQueuedEvents();
    void ProcessEvent(const std::string& name, const EventData& data);
    void ProcessConversationEvent(const std::string& name, const EventData& data);

    void LogAdvertEvents();
    void LogOfferwallEvents();
    void WriteEventLogIfMarked();
    engine::Routine WriteEventLog();
    void GenerateHtmlAndUriForS3();
    static engine::Routine UploadToS3(std::string uri, std::string html);

    static inline const DevLogger DL{"HSX"};
    static inline std::mutex queueLock;
    static inline std::deque<std::pair<std::string, EventData>> queuedEvents;

    platform::CustomerSupport* sdk = nullptr;
    std::thread::id mainThread;
    engine::DateTime launched;
    EventData customIssueFields;
    std::string s3Uri;
    std::string s3Html;
    bool saveToPlayerPrefs = false;
    CPVars cpVars;
    engine::Subscriptions subscriptions;
};
