/*
 * Passes the typed address, trimmed at both ends, to the platform's web view on a click, provided
 * that the field is not empty.
 */
#include "support/devpanel/pages/web_view_page.h"

#include "engine/text.h"
#include "platform/links.h"
#include "support/devpanel/cp.h"

void WebViewControlPanel::Draw(const engine::Rect&) {
    engine::gui::TextField(url, CP::LO(1, 0.05f));
    if (CP::ButtonIf(!url.empty(), "Safe browsing create & open url\n" + url, CP::LO(1, 0.05f))) {
        platform::Get<platform::WebView>().ShowSafeBrowsing(std::string(engine::Trim(url)));
    }
}
