/*
 * Draws the developer page of the help module: a lone Init button until the module is initialised,
 * then the session state, login, the FAQ and conversation screens and a choice of language.
 * Buttons run their commands while the page is being drawn, so Draw only notes that a screen was
 * opened and hides the panel once everything is drawn.
 */
#include "engine/application.h"
#include "services/dev/page_helpers.h"
#include "services/help/hsx.h"

namespace gui = engine::gui;
using namespace services::dev;

namespace {

constexpr const char* kLanguageCodes[] = {"en", "fr", "it", "de",      "es",     "pt",
                                          "ru", "ko", "ja", "zh-hans", "zh-hant"};

// A text field beside the button that uses it.
bool FieldButton(std::string& text, std::string_view label, bool enabled) {
    const gui::Row row;
    gui::TextField(text, CellSize(2));
    return CP::ButtonIf(enabled && !text.empty(), label, CellSize(2));
}

}  // namespace

void HSX::Draw(const engine::Rect&) {
    if (!IsInitialised) return Buttons(1, {{"Init", [this] { Init(); }}});

    gui::Label(fmt::format("IsSessionActive: {0}", engine::BoolText(IsSessionActive)));
    gui::Label(fmt::format("UnreadMessageCount: {0}", UnreadMessageCount));

    // Read once before any button runs, so a command that changes IsSessionActive cannot alter
    // which later buttons are enabled in the same pass.
    const bool wasActive = IsSessionActive;
    bool opened = false;
    Buttons(2, {{"Login with device id", [this] { Login(engine::device::UniqueId()); }},
                {"Request unread count", [this] { RequestUnreadMessageCount(); }},
                {"Show FAQs",
                 [&] {
                     ShowFAQs();
                     opened = true;
                 },
                 !wasActive},
                {"Show conversation",
                 [&] {
                     ShowConversation();
                     opened = true;
                 },
                 !wasActive}});
    if (FieldButton(cpVars.faqSectionId, "Show FAQ section", !wasActive)) {
        ShowFAQSection(cpVars.faqSectionId);
        opened = true;
    }
    if (FieldButton(cpVars.faqId, "Show single FAQ", !wasActive)) {
        ShowSingleFAQ(cpVars.faqId);
        opened = true;
    }

    std::vector<Command> languages;
    // The code pointer is captured by value because the loop variable is gone by the time Buttons
    // runs the command.
    for (const char* code : kLanguageCodes) languages.push_back({code, [this, code] { SetLanguage(code); }});
    Buttons(4, languages);
    if (opened) HidePanel();
}
