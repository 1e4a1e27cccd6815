// Remote values from the optional file "remote_config.json" in the player's folder: one JSON object of texts,
// numbers and booleans. What was fetched is cached for the next start. No update is ever announced.
// Settings: local.remoteConfig.{settings, defaults, fetch, activate}; a silent task fails after the time-out.
#pragma once

#include <optional>

#include "platform/remote_config.h"

namespace platform {

class LocalRemoteConfig : public RemoteConfig {
public:
    Settings GetSettings() const override { return settings; }
    void SetSettings(const Settings& newSettings, Done done) override;
    void SetDefaults(const Values& newDefaults, Done done) override;
    void Fetch(std::optional<double> cacheExpirationInSeconds, Done done) override;
    void Activate(Done done) override;
    void FetchAndActivate(Done done) override;
    Values AllValues() const override;
    std::optional<std::string> Value(const std::string& key) const override;
    Info GetInfo() const override { return info; }
    void ListenForUpdates(Done) override {}

private:
    // `work` fails the task by throwing.
    void Run(const char* request, std::function<void()> work, Done done);

    Settings settings;
    Info info;
    Values defaults;
    Values active;
    // The values of this run's last fetch until they are activated. The cache holds them too, but reading
    // them back would parse the whole document a second time.
    std::optional<Values> fetched;
};

}  // namespace platform
