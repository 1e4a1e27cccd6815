// Remote values from the optional file "remote_config.json" in the player's folder: one JSON object of texts,
// numbers and booleans. What was fetched is cached for the next start. No update is ever announced.
// Settings: local.remoteConfig.{settings, defaults, fetch, activate}; a silent task fails after the time-out.
//
// The documents are read and parsed on a worker thread, so a large one holds up no frame, and a document is
// parsed once: a fetch that finds the text that is already active takes its values as they are.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/local/answers.h"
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

    // A document's text with the values read from it. Shared with the worker, so never changed.
    struct Document {
        std::string text;
        Values values;
    };
    using DocumentPointer = std::shared_ptr<const Document>;

private:
    // `work` fails the task by throwing.
    void Run(const char* request, std::function<void()> work, Done done);
    void Answer(Outcome outcome, const char* request, std::function<void()> work, Done done);
    // As Run, but `read` runs on the worker and `use` takes its document on the main thread.
    void RunAside(const char* request, std::function<DocumentPointer()> read,
                  std::function<void(DocumentPointer)> use, Done done);

    Settings settings;
    Info info;
    Values defaults;
    DocumentPointer active = std::make_shared<const Document>();
    // This run's last fetch until it is activated. The cache holds it too, but reading that back would parse
    // the whole document a second time.
    DocumentPointer fetched;
};

}  // namespace platform
