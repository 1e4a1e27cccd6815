// The social network's SDK.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

namespace platform {

struct SharedLink {
    std::string url;
    std::string title;
    std::string description;
    std::string pictureUrl;
};

struct ShareResult {
    std::string error;  // Empty when there was none.
    bool cancelled = false;
    std::string rawResult;
};

class Social : public Service {
public:
    virtual void Initialise() = 0;
    virtual void ShareLink(const SharedLink& link, std::function<void(const ShareResult&)> onDone) = 0;
};

}  // namespace platform
