// The crash-reporting service: keys and log lines that travel with a report, and failures that the game
// survived. Any call may throw.
#pragma once

#include <exception>
#include <string>

#include "platform/platform.h"

namespace platform {

class CrashReports : public Service {
public:
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void RecordNonFatal(const std::exception& exception) = 0;
};

}  // namespace platform
