// The store's in-app review prompt.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace platform {

// The store's permission to show one review prompt.
struct ReviewInfo {
    std::string token;
};

class Review : public Service {
public:
    // Answers with nothing on an error.
    virtual void Prepare(std::function<void(std::optional<ReviewInfo>)> onDone) = 0;

    // Whether a prompt really appears is the store's decision.
    virtual void Launch(const ReviewInfo& info) = 0;
};

}  // namespace platform
