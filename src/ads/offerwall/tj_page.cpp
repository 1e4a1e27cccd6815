/*
 * Implements TJ's developer panel functions together with the page they display. Init creates the
 * page, Draw redraws it from the module's current state, and results reach its log by three
 * routes: the module's static events, the actions passed with a request or showing, and the
 * module's own logger. Since the controls are rebuilt at each draw, the typed text is kept in
 * members.
 */
#include "ads/offerwall/tj_page.h"

#include <fmt/core.h>

#include "engine/text.h"
#include "support/devpanel/cp.h"

namespace {

namespace gui = engine::gui;
using engine::BoolText;
using Text = const std::string&;

constexpr float RowHeight = 0.05f;

}  // namespace

// The page stays for the module's life, since the operations it has started write to its log.
void TJ::Init(Page) {
    // A later Init keeps the existing page, and with it the log and the typed text.
    if (!page) page = std::make_unique<TJPage>(*this);
}

void TJ::Draw(const engine::Rect&) {
    // Relies on Init having run, since that is where the page is created.
    page->Draw();
}

void TJ::OnDevLoggerLogged(engine::LogType type, std::string_view text) {
    // The logger is static and can write before the module or its page exists; such lines do not
    // reach the page.
    if (Instance && Instance->page)
        Instance->page->cpScrollView.WriteLine(fmt::format("{0}: {1}", LogTypeName(type), text));
}

TJPage::TJPage(TJ& module) : tj(module) {
    // These events are static, so the page logs results whoever started the operation, not only
    // those begun with its own buttons.
    subscriptions.Add(TJ::OnPlacementBecameAvailableEvent, [this](Text name) {
        cpScrollView.WriteLine("OnPlacementBecameAvailableEvent " + name);
    });
    subscriptions.Add(TJ::OnPlacementClosedEvent,
                      [this](Text name) { cpScrollView.WriteLine("OnPlacementClosedEvent " + name); });
    subscriptions.Add(TJ::OnCurrencyBalanceReceivedEvent, [this](bool success, Text currency, int amount) {
        cpScrollView.WriteLine(
            fmt::format("OnCurrencyBalanceReceivedEvent {0} {1} {2}", BoolText(success), currency, amount));
    });
    subscriptions.Add(TJ::OnCurrencyEarnedEvent, [this](int amount) {
        cpScrollView.WriteLine(fmt::format("OnCurrencyEarnedEvent {0}", amount));
    });
    subscriptions.Add(TJ::OnCurrencySpentEvent, [this](bool success) {
        cpScrollView.WriteLine(fmt::format("OnCurrencySpentEvent {0}", BoolText(success)));
    });
}

void TJPage::Draw() {
    DrawState();
    DrawPlacement();
    DrawCurrency();
    cpScrollView.Draw();
}

void TJPage::DrawState() {
    gui::Label("App id: " + tj.AppId());
    gui::Label(fmt::format("IsInitialised: {0}", BoolText(tj.IsInitialised())));
    gui::Label(fmt::format("IsRequestingPlacement: {} {}", BoolText(tj.IsRequestingPlacement()),
                           tj.PlacementBeingRequested()));
    gui::Label(fmt::format("IsShowingPlacement: {} {}", BoolText(tj.IsShowingPlacement()),
                           tj.PlacementBeingShown()));
    gui::Label(fmt::format("IsRequestingCurrencyBalance: {}", BoolText(tj.IsRequestingCurrencyBalance())));
    gui::Label(fmt::format("IsSpendingCurrency: {}", BoolText(tj.IsSpendingCurrency())));
}

void TJPage::DrawPlacement() {
    gui::TextField(cpPlacement, CP::LO(1, RowHeight));
    const gui::Row row;
    // Two widths of 0.49 make 0.98, so both buttons fit beside each other. The extra half row of
    // height makes room for the name on a second line.
    const gui::Size size = CP::LO(0.49f, 1.5f * RowHeight);
    const std::string quoted = "\n\"" + cpPlacement + "\"";
    const bool named = !cpPlacement.empty();
    const bool available = tj.IsPlacementAvailable(cpPlacement);

    // This condition needs the placement to be unavailable and the next one needs it available, so
    // a name can be requested or shown but not both in one draw.
    if (CP::ButtonIf(named && !available && !tj.IsRequestingPlacement(), "Request placement" + quoted,
                     size)) {
        // The action captures the page and may run many frames later, which is why the page has to
        // outlive the draw that started the request.
        const bool started = tj.RequestPlacement(cpPlacement, [this](bool success, Text name) {
            cpScrollView.WriteLine((success ? "Received placement " : "Failed to receive placement ") + name);
        });
        // Written once the call has returned, so an answer given during the call appears above
        // this line.
        cpScrollView.WriteLine((started ? "Requesting placement " : "Failed to start requesting placement ") +
                               cpPlacement);
    }
    if (CP::ButtonIf(named && available && !tj.IsShowingPlacement(), "Show placement" + quoted, size)) {
        const bool started = tj.ShowPlacement(
            cpPlacement, [this](Text name) { cpScrollView.WriteLine("Finished showing placement " + name); });
        cpScrollView.WriteLine((started ? "Showing placement " : "Failed to start showing placement ") +
                               cpPlacement);
    }
}

void TJPage::DrawCurrency() {
    // No action is passed, because the subscription to the balance event already logs the answer.
    if (gui::Button("Request currency balance", CP::LO(1, RowHeight))) tj.RequestCurrencyBalance();
    const gui::Row row;
    const gui::Size size = CP::LO(0.49f, RowHeight);
    gui::TextField(cpCurrencyToSpend, size);
    const auto amount = engine::ParseInt(cpCurrencyToSpend);
    // An optional without a value compares as less than 0, so text that is no number fails the
    // condition while the label shows 0. Typing 12 gives "Spend 12 currency", and 0 itself is
    // accepted.
    if (CP::ButtonIf(amount >= 0, fmt::format("Spend {0} currency", amount.value_or(0)), size))
        tj.SpendCurrency(*amount);
}
