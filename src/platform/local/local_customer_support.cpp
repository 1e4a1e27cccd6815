/*
 * Runs a help session on a single reading page, whose contents are replaced as the player moves
 * between the article list, an article and the contact form. The public Show methods first call
 * OpenSession, which makes sure that the page and the book exist, and then fill the page. Sending
 * a message writes a report to the record. The listener learns of all this through Raise, in a
 * later frame.
 */
#include "platform/local/local_customer_support.h"

#include "engine/application.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "platform/local/answers.h"

namespace platform {
namespace {

constexpr std::size_t kMaxBreadcrumbs = 50;

constexpr const char* kMessages[] = {
    "Something is not working",
    "A clue or an answer is wrong",
    "I have lost coins, tokens or progress",
};

}  // namespace

void LocalCustomerSupport::Raise(std::string name, EventData data) {
    // The listener is read when the event is delivered, so one that was removed in the meantime is
    // not called.
    Later([this, name = std::move(name), data = std::move(data)] {
        if (listener) listener->HandleEvent(name, data);
    });
}

void LocalCustomerSupport::RequestUnreadMessageCount(bool) {
    // Asks for the outcome directly because Raise already waits for a later frame. With any
    // setting but "normal" no count is sent.
    if (OutcomeOf("support", "unreadCount") == Outcome::Normal)
        Raise("receivedUnreadMessageCount", {{"count", 0}});
}

void LocalCustomerSupport::OpenSession(const Config& config) {
    // Stored even if the page is already open, so a report carries the options of the latest call.
    screenConfig = config;
    // A session under way goes on with the same page, and no second start event is raised.
    if (page) return;
    // Loaded on first use and then kept. A failed load leaves the book empty, so the next session
    // tries again. Look articles up only after this has run.
    if (book.sections.empty()) book = HelpBook::Load("help");
    page = &ReadingPage::Open([this] {
        // Clearing the pointer here, and not in CloseSession, covers every way of closing the
        // page. The next OpenSession then opens a new one.
        page = nullptr;
        Raise(SessionEnded);
    });
    Raise(SessionStarted);
}

void LocalCustomerSupport::CloseSession() {
    if (page) page->Close();
}

void LocalCustomerSupport::ShowFAQSection(const std::string& sectionId, const Config& config) {
    OpenSession(config);
    ListArticles(book.FindSection(sectionId));
}

void LocalCustomerSupport::ShowSingleFAQ(const std::string& publishId, const Config& config) {
    OpenSession(config);
    const HelpBook::Article* article = book.FindArticle(publishId);
    article ? ShowArticle(*article, false) : ListArticles(nullptr);
}

void LocalCustomerSupport::ShowConversation(const Config& config) {
    OpenSession(config);
    AskForMessage();
}

ReadingPage::Choice LocalCustomerSupport::AllTopics() {
    return {"topics", "All topics", [this] { ListArticles(nullptr); }};
}

// Null lists all sections. Otherwise the pointer must come from this book, because sections are
// compared by address.
void LocalCustomerSupport::ListArticles(const HelpBook::Section* only) {
    page->Begin("Help", {});
    for (const HelpBook::Section& section : book.sections) {
        if (only && only != &section) continue;
        page->AddHeading(section.title);
        for (const HelpBook::Article& article : section.articles) {
            // Holding a reference works because the book is replaced only while it has no
            // sections, and then there is no article to refer to.
            page->AddChoice({article.id, article.title, [this, &article] { ShowArticle(article, true); }});
        }
    }
}

void LocalCustomerSupport::ShowArticle(const HelpBook::Article& article, bool fromList) {
    // The last argument passes on the way back to the list only if the reader came from there. An
    // article opened directly gets none.
    page->Begin(article.title, {AllTopics(), {"contact", "Contact us", [this] { AskForMessage(); }}},
                fromList ? AllTopics().action : nullptr);
    for (const std::string& paragraph : article.body) page->AddParagraph(paragraph);
}

void LocalCustomerSupport::AskForMessage() {
    page->Begin("Contact us", {AllTopics()});
    page->AddParagraph(
        "This copy of the game has no support desk, but it can save a report on this device for you to pass "
        "on.");
    page->AddHeading("What is it about?");
    // The lambda may keep the bare pointer, since the texts are constants that last as long as the
    // program.
    for (const char* message : kMessages)
        page->AddChoice({"message", message, [this, message] { Send(message); }});
}

void LocalCustomerSupport::Send(const std::string& message) {
    engine::OrderedJson report = {{"message", message}};
    // The options hold values of different types, and the visitor turns whichever one is present
    // into JSON.
    for (const auto& [key, option] : screenConfig) {
        report[key] = std::visit([](const auto& value) { return engine::OrderedJson(value); }, option);
    }
    {
        // Held only while the breadcrumbs are copied, so that writing the record does not keep
        // other threads waiting.
        const std::lock_guard lock(breadcrumbLock);
        report["breadcrumbs"] = breadcrumbs;
    }
    record.Append(std::move(report));
    // The two events reach the listener in this order, in a later frame, when the thank-you page
    // is already up.
    Raise("conversationStart", {{"message", message}});
    Raise("messageAdd", {{"type", "text"}, {"body", message}});

    page->Begin("Thank you", {AllTopics()});
    page->AddParagraph("Your report has been saved under 'records' in the game's folder.");
    const std::string giftLink = engine::settings::String("local.support.giftLink");
    if (giftLink.empty()) return;
    page->AddHeading("With our compliments");
    page->AddChoice({"gift", "Open your gift", [this, giftLink] {
                         // The link is activated while the session is still open, and closing the
                         // page comes after it.
                         engine::application::ActivateDeepLink(giftLink);
                         CloseSession();
                     }});
}

void LocalCustomerSupport::LeaveBreadcrumb(const std::string& text) {
    const std::lock_guard lock(breadcrumbLock);
    breadcrumbs.push_back(text);
    // One entry is added at a time, so removing one is enough to keep the limit: the 51st pushes
    // out the oldest.
    if (breadcrumbs.size() > kMaxBreadcrumbs) breadcrumbs.pop_front();
}

void LocalCustomerSupport::Log(LogLevel, const std::string& tag, const std::string& text) {
    engine::LogInfo("{}: {}", tag, text);
}

}  // namespace platform
