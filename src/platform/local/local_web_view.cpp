/*
 * Splits addresses by prefix: a notice opens in a reading page, which takes over the callback, and
 * anything else goes to the desktop's browser.
 */
#include "platform/local/local_web_view.h"

#include "engine/application.h"
#include "platform/local/answers.h"
#include "platform/local/help_book.h"
#include "platform/local/reading_page.h"

namespace platform {

void LocalWebView::ShowSafeBrowsing(const std::string& url, std::function<void()> onFinished) {
    constexpr std::string_view noticePrefix = "https://local.invalid/";
    if (!url.starts_with(noticePrefix)) {
        engine::application::OpenUrl(url);
    } else if (const HelpBook book = HelpBook::Load("notices");
               const auto* notice = book.FindArticle(url.substr(noticePrefix.size()))) {
        ReadingPage& page = ReadingPage::Open(std::move(onFinished));
        page.Begin(notice->title, {});
        for (const std::string& paragraph : notice->body) page.AddParagraph(paragraph);
        // The callback has moved into the page, which calls it on closing.
        return;
    }
    // Reached after handing over to the browser, and also for an unknown notice id, which shows
    // nothing but still finishes.
    if (onFinished) Later(std::move(onFinished));
}

}  // namespace platform
