// Shows "https://local.invalid/ID" as the shipped notice of that id, and hands any other web address to the
// desktop's browser.
#pragma once

#include "platform/links.h"

namespace platform {

class LocalWebView : public WebView {
public:
    void ShowSafeBrowsing(const std::string& url, std::function<void()> onFinished) override;
};

}  // namespace platform
