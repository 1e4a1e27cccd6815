// Help pages from the shipped "help.json", and a conversation that nobody reads: a message goes, with the
// screen's tags and metadata and the latest breadcrumbs, to the record "support".
// Settings: local.support.unreadCount, and local.support.giftLink, a link to offer in reply to a message (the
// sample gift is "brimvast://support/hsxa/welcome").
#pragma once

#include <deque>
#include <mutex>

#include "engine/handle.h"
#include "platform/customer_support.h"
#include "platform/local/help_book.h"
#include "platform/local/reading_page.h"
#include "platform/local/record_file.h"

namespace platform {

class LocalCustomerSupport : public CustomerSupport {
public:
    void Install(const std::string&, const std::string&, const Config&) override {}
    void SetListener(Listener* newListener) override { listener = newListener; }
    void Login(const TextMap&) override {}
    void RequestUnreadMessageCount(bool fetchFromServer) override;

    // An unknown id shows the list of all articles.
    void ShowFAQs(const Config& config) override { ShowFAQSection({}, config); }
    void ShowFAQSection(const std::string& sectionId, const Config& config) override;
    void ShowSingleFAQ(const std::string& publishId, const Config& config) override;
    void ShowConversation(const Config& config) override;
    void CloseSession() override;

    // The articles are in English only.
    void SetLanguage(const std::string&) override {}
    void LeaveBreadcrumb(const std::string& text) override;
    void Log(LogLevel level, const std::string& tag, const std::string& text) override;

private:
    void OpenSession(const Config& config);
    void Raise(std::string name, EventData data = {});

    void ListArticles(const HelpBook::Section* only);
    void ShowArticle(const HelpBook::Article& article, bool fromList);
    void AskForMessage();
    void Send(const std::string& message);
    ReadingPage::Choice AllTopics();

    Listener* listener = nullptr;
    HelpBook book;
    Config screenConfig;
    engine::Handle<ReadingPage> page;
    RecordFile record{"support"};

    // Any thread may leave one.
    std::mutex breadcrumbLock;
    std::deque<std::string> breadcrumbs;
};

}  // namespace platform
