// Remote configuration values, and the name of the A/B test that the player is in. Service failures never
// reach the caller: routines report false and getters answer the caller's default.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "platform/remote_config.h"
#include "services/module.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class FrbsRemoteConfig : public services::Module<FrbsRemoteConfig>, public IControlPanelDrawer {
public:
    enum class InitState { Initialising, Initialised, InitialisationFailed };
    // Hears whether the step succeeded. May be empty.
    using Action = std::function<void(bool)>;
    using Bytes = std::vector<std::uint8_t>;

    static inline std::optional<std::string> ABTestName;
    static bool InABTest() { return ABTestName.has_value(); }

    explicit FrbsRemoteConfig(bool realTimeMonitoring = false) : RealTimeMonitoring(realTimeMonitoring) {}

    engine::Routine SetConfigSettingsAsync(std::uint64_t fetchTimeoutInMilliseconds, Action action = {});
    engine::Routine SetDefaultsAsync(platform::RemoteConfig::Values defaults, Action action = {});
    // An expiration of zero ignores the service's cache.
    engine::Routine FetchAsync(std::optional<engine::TimeSpan> cacheExpiration, Action action = {});
    engine::Routine ActivateAsync(Action action = {});
    engine::Routine FetchAndActivateAsync(Action action = {});

    // None without the service, or when the text is not of the type. An unknown key reads as empty text,
    // which is false but no number, and so does a text too long for any value of the game, as an error.
    std::optional<std::string> ReadString(const std::string& key) const;
    std::optional<bool> ReadBool(const std::string& key) const;
    std::optional<std::int64_t> ReadLong(const std::string& key) const;
    std::optional<double> ReadDouble(const std::string& key) const;

    bool GetBool(const std::string& key, bool defaultValue) const {
        return ReadBool(key).value_or(defaultValue);
    }
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const {
        return ReadLong(key).value_or(defaultValue);
    }
    double GetDouble(const std::string& key, double defaultValue) const {
        return ReadDouble(key).value_or(defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const {
        return ReadString(key).value_or(defaultValue);
    }
    Bytes GetByteArray(const std::string& key, const Bytes& defaultValue) const;

    bool ContainsKey(const std::string& key) const;
    std::optional<std::vector<std::string>> GetKeys() const;
    std::optional<platform::RemoteConfig::Info> GetInfo() const;

    void Draw(const engine::Rect& rect) override;

    InitState InitialisationState = InitState::Initialising;
    bool GotData = false;
    bool RealTimeMonitoring = false;

protected:
    void OnCreate() override;
    void Start() override;

private:
    using Task = std::function<void(platform::RemoteConfig&, platform::RemoteConfig::Done)>;

    engine::Routine StartUp();
    engine::Routine Run(Task task, Action action, bool activates);
    void ListenForUpdates();
    void CheckABTestName();
    std::optional<platform::RemoteConfig::Values> AllValues() const;
    void DrawKeys();

    static inline const DevLogger DL{"FrbsRemoteConfig"};
    platform::RemoteConfig* remoteConfig = nullptr;
    int selectedKey = 0;
    std::string shownValue;
};

const char* NameOf(FrbsRemoteConfig::InitState state);
