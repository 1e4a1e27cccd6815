// The customer-support service: help pages, a conversation with support staff, and named events that may
// arrive on any thread. Any call may throw.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace platform {

class CustomerSupport : public Service {
public:
    using EventData = std::map<std::string, std::variant<std::string, std::int64_t, bool>>;
    using TextMap = std::map<std::string, std::string>;
    using Config = std::map<std::string, std::variant<bool, std::string, std::vector<std::string>, TextMap>>;

    // The pages opened and closed. The two always come in pairs.
    static constexpr const char* SessionStarted = "sessionStarted";
    static constexpr const char* SessionEnded = "sessionEnded";

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void HandleEvent(const std::string& name, const EventData& data) = 0;
        virtual void AuthenticationFailedForUser(int reason) = 0;
    };

    enum class LogLevel { Verbose, Debug, Info, Warning, Error };

    virtual void Install(const std::string& appId, const std::string& domain, const Config& config) = 0;
    // Null stops the calls.
    virtual void SetListener(Listener* listener) = 0;
    virtual void Login(const TextMap& user) = 0;
    // Answered by the event "receivedUnreadMessageCount".
    virtual void RequestUnreadMessageCount(bool fetchFromServer) = 0;

    virtual void ShowFAQs(const Config& config) = 0;
    virtual void ShowFAQSection(const std::string& sectionId, const Config& config) = 0;
    virtual void ShowSingleFAQ(const std::string& publishId, const Config& config) = 0;
    virtual void ShowConversation(const Config& config) = 0;
    virtual void CloseSession() = 0;

    virtual void SetLanguage(const std::string& languageCode) = 0;
    virtual void LeaveBreadcrumb(const std::string& text) = 0;
    virtual void Log(LogLevel level, const std::string& tag, const std::string& text) = 0;
};

}  // namespace platform
