/*
 * Starts the remote configuration, reads typed values from it and follows the player's A/B test
 * name. Start-up waits for the service and, briefly, for analytics, then sets defaults and
 * activates. Each asynchronous step goes through Run, which turns the service's callback into a
 * routine and reports the outcome. After an activation Run compares the test name with the one
 * known so far, then records and saves a change. The getters build on ReadString, except for those
 * that list keys or describe the service.
 */
#include "services/analytics/frbs_remote_config.h"

#include <algorithm>
#include <memory>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "services/analytics/frbs.h"
#include "services/analytics/frbs_analytics.h"

using platform::RemoteConfig;

namespace {

constexpr const char* kABTestNameKey = "ABTestName";
constexpr const char* kABTestNamePref = "_Firebase_RemoteConfig_ABTestName";
constexpr float kAnalyticsPollSeconds = 0.1f;
constexpr double kAnalyticsPatienceSeconds = 1;

// Every value that the game reads is a name, a number or a switch. A longer one is refused, so that nothing
// from the service can fill the save or an analytics record.
constexpr std::size_t kLongestValue = 1024;

constexpr std::string_view kTrueWords[] = {"1", "true", "t", "yes", "y", "on"};
constexpr std::string_view kFalseWords[] = {"0", "false", "f", "no", "n", "off", ""};

// Makes "no test" a single state: an empty name and a missing one compare as equal in
// CheckABTestName.
std::optional<std::string> UnlessEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

const char* NameOf(FrbsRemoteConfig::InitState state) {
    // The order must match InitState, whose number is the index.
    constexpr const char* names[] = {"Initialising", "Initialised", "InitialisationFailed"};
    return names[static_cast<int>(state)];
}

void FrbsRemoteConfig::OnCreate() {
    Module::OnCreate();
    // The name is static and would otherwise outlive the module instance that set it.
    ABTestName.reset();
}

void FrbsRemoteConfig::Start() {
    StartRoutine(StartUp());
}

engine::Routine FrbsRemoteConfig::StartUp() {
    while (Frbs::App::IsInitialising) co_await engine::NextFrame();

    // Analytics gets a head start because a changed test name is recorded through it. The deadline
    // is tested after each pause of 0.1 seconds, so giving up takes slightly more than one second.
    const double giveUpAt = engine::RealTime() + kAnalyticsPatienceSeconds;
    bool analyticsReady = true;
    while (analyticsReady && !(FrbsAnalytics::Instance && FrbsAnalytics::Instance->IsInitialised)) {
        co_await engine::WaitSeconds(kAnalyticsPollSeconds);
        analyticsReady = engine::RealTime() <= giveUpAt;
    }
    if (!Frbs::App::IsInitialised) {
        InitialisationState = InitState::InitialisationFailed;
        co_return;
    }

    remoteConfig = &platform::Get<RemoteConfig>();
    RemoteConfig::Values defaults;
    // If analytics came too late, the saved name stays unread, and a name found after activation
    // then counts as new.
    if (analyticsReady) ABTestName = UnlessEmpty(engine::prefs::GetString(kABTestNamePref));
    // As a default, the saved name is read back until the service supplies another. With "B" saved
    // and nothing newer, CheckABTestName finds "B" again and records nothing.
    if (ABTestName) defaults[kABTestNameKey] = *ABTestName;

    bool defaultsSet = false;
    // The callback writes to a local of this coroutine, which lives on in its frame while the
    // inner routine is awaited.
    engine::Routine setDefaults = SetDefaultsAsync(defaults, [&](bool success) { defaultsSet = success; });
    co_await std::move(setDefaults);
    if (!defaultsSet) {
        InitialisationState = InitState::InitialisationFailed;
        co_return;
    }

    // Activation gets no callback, so its failure does not count: only missing defaults or an
    // unusable service end in InitialisationFailed.
    engine::Routine activate = ActivateAsync();
    co_await std::move(activate);
    if (RealTimeMonitoring) ListenForUpdates();
    InitialisationState = InitState::Initialised;
}

void FrbsRemoteConfig::ListenForUpdates() {
    services::Attempt([this] {
        // The update can arrive after this module is gone, so the callback holds a handle and
        // tests it instead of using a bare pointer.
        remoteConfig->ListenForUpdates([self = engine::Handle(this)](bool success) {
            if (success && self) self->StartRoutine(self->ActivateAsync());
        });
    });
}

engine::Routine FrbsRemoteConfig::Run(Task task, Action action, bool activates) {
    // Shared with the callback, which may answer after this routine has ended. An empty optional
    // means "no answer yet", which a plain bool could not tell from failure.
    const auto success = std::make_shared<std::optional<bool>>();
    // Without a service, or when the call itself fails, started is false: the wait is skipped and
    // the action hears false.
    const bool started = remoteConfig && services::Attempt([&] {
                             task(*remoteConfig, [success](bool succeeded) { *success = succeeded; });
                         });
    while (started && !success->has_value()) co_await engine::NextFrame();
    // Happens on either answer, true or false. The name is checked before the action runs, so the
    // action already sees the current ABTestName.
    if (started && activates) {
        GotData = true;
        CheckABTestName();
    }
    if (action) action(success->value_or(false));
}

engine::Routine FrbsRemoteConfig::SetConfigSettingsAsync(std::uint64_t fetchTimeoutInMilliseconds,
                                                         Action action) {
    const auto task = [=](RemoteConfig& service, RemoteConfig::Done done) {
        // Starts from the current settings so that only the timeout changes.
        RemoteConfig::Settings settings = service.GetSettings();
        settings.fetchTimeoutInMilliseconds = fetchTimeoutInMilliseconds;
        service.SetSettings(settings, std::move(done));
    };
    return Run(task, std::move(action), false);
}

engine::Routine FrbsRemoteConfig::SetDefaultsAsync(RemoteConfig::Values defaults, Action action) {
    const auto task = [=](RemoteConfig& service, RemoteConfig::Done done) {
        service.SetDefaults(defaults, std::move(done));
    };
    return Run(task, std::move(action), false);
}

engine::Routine FrbsRemoteConfig::FetchAsync(std::optional<engine::TimeSpan> cacheExpiration, Action action) {
    // Absent and zero stay distinct: an absent expiration reaches the service as absent, not as 0
    // seconds.
    const auto seconds = cacheExpiration ? std::optional(cacheExpiration->totalSeconds()) : std::nullopt;
    const auto task = [=](RemoteConfig& service, RemoteConfig::Done done) {
        service.Fetch(seconds, std::move(done));
    };
    return Run(task, std::move(action), false);
}

engine::Routine FrbsRemoteConfig::ActivateAsync(Action action) {
    return Run(&RemoteConfig::Activate, std::move(action), true);
}

engine::Routine FrbsRemoteConfig::FetchAndActivateAsync(Action action) {
    return Run(&RemoteConfig::FetchAndActivate, std::move(action), true);
}

void FrbsRemoteConfig::CheckABTestName() {
    const std::optional<std::string> name = UnlessEmpty(GetString(kABTestNameKey, ""));
    // Most activations change nothing; leaving here avoids a repeated event and a needless write
    // of the save.
    if (name == ABTestName) return;

    ABTestName = name;
    // A test that has ended is recorded too, with no name.
    FrbsAnalytics::Record_ABTest(name);
    if (name) {
        engine::prefs::SetString(kABTestNamePref, *name);
    } else {
        engine::prefs::DeleteKey(kABTestNamePref);
    }
    engine::prefs::Flush();
}

std::optional<RemoteConfig::Values> FrbsRemoteConfig::AllValues() const {
    std::optional<RemoteConfig::Values> values;
    if (remoteConfig) services::Attempt([&] { values = remoteConfig->AllValues(); });
    return values;
}

std::optional<std::string> FrbsRemoteConfig::ReadString(const std::string& key) const {
    std::optional<std::string> value;
    if (remoteConfig) services::Attempt([&] { value = remoteConfig->Value(key).value_or(""); });
    // The size counts bytes: 1024 still pass, 1025 are refused. The refusal gives empty text, not
    // none, so GetString returns "" and not the caller's default.
    if (value && value->size() > kLongestValue) {
        engine::LogError("The remote {} is refused: {} bytes, more than {}", key, value->size(),
                         kLongestValue);
        return "";
    }
    return value;
}

std::optional<bool> FrbsRemoteConfig::ReadBool(const std::string& key) const {
    const auto text = ReadString(key);
    const auto matches = [&](std::string_view word) {
        return text && engine::EqualsIgnoringCase(*text, word);
    };
    // Case does not matter, so "YES" is true. Empty text is among the false words, so GetBool
    // answers false for an unknown key even if the default is true; "maybe" matches neither list
    // and gives the default.
    if (std::ranges::any_of(kTrueWords, matches)) return true;
    if (std::ranges::any_of(kFalseWords, matches)) return false;
    return std::nullopt;
}

std::optional<std::int64_t> FrbsRemoteConfig::ReadLong(const std::string& key) const {
    // An unknown key reads as empty text, which is no number, so GetLong with a default of 5
    // answers 5.
    return engine::ParseInt64(GetString(key, ""));
}

std::optional<double> FrbsRemoteConfig::ReadDouble(const std::string& key) const {
    return engine::ParseDouble(GetString(key, ""));
}

FrbsRemoteConfig::Bytes FrbsRemoteConfig::GetByteArray(const std::string& key,
                                                       const Bytes& defaultValue) const {
    const auto text = ReadString(key);
    // The default serves only when nothing could be read; an unknown key gives an empty array.
    return text ? Bytes(text->begin(), text->end()) : defaultValue;
}

bool FrbsRemoteConfig::ContainsKey(const std::string& key) const {
    bool contains = false;
    // Tells an unknown key from one with an empty value, which ReadString cannot.
    if (remoteConfig) services::Attempt([&] { contains = remoteConfig->Value(key).has_value(); });
    return contains;
}

std::optional<std::vector<std::string>> FrbsRemoteConfig::GetKeys() const {
    const auto values = AllValues();
    // None means that the values could not be read, while an empty list means that there are none.
    if (!values) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, value] : *values) keys.push_back(key);
    return keys;
}

std::optional<RemoteConfig::Info> FrbsRemoteConfig::GetInfo() const {
    std::optional<RemoteConfig::Info> info;
    if (remoteConfig) services::Attempt([&] { info = remoteConfig->GetInfo(); });
    return info;
}
