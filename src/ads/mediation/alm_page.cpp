/*
 * Draws ALM's developer page and supplies the panel hooks that lead to it. Each pass builds the
 * widgets afresh from ALM's current state, and a press is answered in the same pass, so the
 * drawing helpers hand back what was chosen and their caller acts on it. Until the SDK has
 * started, the page offers just the start-up controls; afterwards `mode` decides which section
 * follows the mode buttons. Log lines arrive separately, from the static logger hook through
 * ALM::Instance to the page's scroll view.
 */
#include "ads/mediation/alm_page.h"

#include <array>

#include "ads/page_text.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "support/devpanel/cp.h"

namespace {

namespace gui = engine::gui;
using engine::BoolText;
using Position = platform::AdViewPosition;

constexpr float RowHeight = 0.05f;
constexpr float ScrollBarWidth = 32;

// The share of the page for each of so many buttons in a row.
gui::Size Cell(std::size_t across = 1) {
    // Entry n - 1 is the width for n buttons, so Cell(3) takes 0.32 of the page. A count of 0 or
    // above 5 makes at() throw.
    constexpr std::array Widths{1.f, 0.49f, 0.32f, 0.24f, 0.19f};
    return CP::LO(Widths.at(across - 1), RowHeight);
}

// Answers the unit whose button was pressed.
const AdStatus* DrawShowButtons(const AdBank& bank) {
    constexpr std::array Widths{0.f, 0.49f, 0.33f, 0.24f, 0.195f, 0.16f};
    // Here the table is indexed by the unit count itself: two units get 0.33 each and five get
    // 0.16. Six or more fall outside the table and pass a width of 0.
    const gui::Size size =
        CP::LO(bank.units.size() < Widths.size() ? Widths[bank.units.size()] : 0, RowHeight);
    const gui::Row row;
    const AdStatus* pressed = nullptr;
    for (int index = 0; const AdStatus& unit : bank.units) {
        if (CP::ButtonIf(unit.Loaded(), fmt::format("Show[{0}]", index++), size)) pressed = &unit;
    }
    return pressed;
}

void DrawUnits(const AdBank& bank) {
    gui::Label(fmt::format("Revenue Earned: {0}", bank.revenue));
    for (int index = 0; const AdStatus& unit : bank.units) {
        // The age is worked out only for a loaded unit, as LoadedTime has no meaning for the page
        // otherwise.
        const std::string loaded =
            unit.Loaded() ? fmt::format("{0} secs ago", (engine::Now() - unit.LoadedTime).seconds()) : "No";
        gui::Label(
            fmt::format("Ad[{0}]:'{1}', Loaded:{2}, Revenue:{3}", index++, unit.ID, loaded, unit.Revenue()));
    }
}

// Answers the position whose button was pressed. That of `current` is disabled.
std::optional<Position> DrawPositions(std::optional<Position> current) {
    using Choice = std::pair<const char*, Position>;
    // The rows follow the screen from top to bottom, not the enum's order, in which Centered comes
    // before CenterLeft.
    constexpr Choice Rows[3][3] = {
        {{"TL", Position::TopLeft}, {"TC", Position::TopCenter}, {"TR", Position::TopRight}},
        {{"CL", Position::CenterLeft}, {"C", Position::Centered}, {"CR", Position::CenterRight}},
        {{"BL", Position::BottomLeft}, {"BC", Position::BottomCenter}, {"BR", Position::BottomRight}},
    };
    std::optional<Position> pressed;
    for (const auto& choices : Rows) {
        const gui::Row row;
        for (const auto& [label, position] : choices) {
            // An empty `current` differs from every position, so all nine buttons are enabled when
            // no named position is in force.
            if (CP::ButtonIf(position != current, label, Cell(3))) pressed = position;
        }
    }
    return pressed;
}

}  // namespace

void ALM::Init(Page) {
    page = std::make_unique<ALMPage>(*this);
}

void ALM::Draw(const engine::Rect&) {
    // The page is made by Init(Page), which must therefore have run before the first Draw.
    page->Draw();
}

void ALM::OnDevLoggerLogged(engine::LogType type, std::string_view text) {
    // The logger is static and can write before the component or its page exists; such lines are
    // not added to the page.
    if (Instance && Instance->page)
        Instance->page->scrollView.WriteLine(fmt::format("{0}: {1}", LogTypeName(type), text));
}

void ALMPage::Draw() {
    gui::CurrentSkin().scrollBarWidth = ScrollBarWidth;
    DrawStartUp();
    if (!alm.initialised) return;
    if (gui::Button("Show mediation debugger", Cell())) alm.ShowMediationDebugger();
    DrawModes();
    switch (mode) {
        case CPMode::Banner: return DrawBanner();
        case CPMode::MRec: return DrawMRec();
        case CPMode::Interstitial: return DrawFullScreen(alm.adStatus_Interstitials, "IsShowingInterstitial");
        case CPMode::Rewarded: return DrawFullScreen(alm.adStatus_Rewarded, "IsShowingRewarded");
        case CPMode::CMP: return DrawConsent();
    }
}

void ALMPage::DrawStartUp() {
    if (!alm.initialised && CP::ButtonIf(!alm.initialising, "Init", Cell())) alm.Init();
    if (!alm.waitingForPrivacy && !alm.waitingForUserId) return;
    gui::Label(fmt::format("Waiting For Privacy: {0}", BoolText(alm.waitingForPrivacy)));
    gui::Label(fmt::format("Waiting For UserID: {0}", BoolText(alm.waitingForUserId)));
    if (!gui::Button("Clear Waiting", Cell())) return;
    if (alm.waitingForUserId) alm.SetUserId(engine::device::UniqueId());
    // Three explicit refusals are passed, not empty optionals, so this button answers the privacy
    // question with no consent.
    if (alm.waitingForPrivacy) alm.SetPrivacy(false, false, false);
}

void ALMPage::DrawModes() {
    // The names stand in CPMode's order, because the index is cast to the mode: 3 is REWARDED. A
    // new mode needs its place in both, and a sixth would also need another width in Cell, whose
    // table ends at five.
    constexpr std::array Names{"BANNER", "MREC", "INTERSTITIAL", "REWARDED", "CMP"};
    const gui::Row row;
    for (std::size_t index = 0; index < Names.size(); ++index) {
        const auto choice = static_cast<CPMode>(index);
        if (CP::ButtonIf(choice != mode, Names[index], Cell(Names.size()))) mode = choice;
    }
}

void ALMPage::DrawBanner() {
    if (const AdStatus* unit = DrawShowButtons(alm.adStatus_Banners)) alm.ShowBanner(unit->ID);
    if (CP::ButtonIf(alm.IsShowingBanner(), "Hide", Cell())) alm.HideBanner();

    // Coordinates leave the named position either undefined or at the bottom centre.
    const bool named = alm.bannerPosition != ALM::BannerPosition::Undefined;
    // After SetBannerPosition(x, y) the position is Undefined and no button is disabled; after
    // SetBannerPosition_BC the BC button is.
    if (const auto chosen =
            DrawPositions(named ? std::optional(static_cast<Position>(alm.bannerPosition)) : std::nullopt)) {
        alm.SetBannerPosition(static_cast<ALM::BannerPosition>(*chosen));
    }
    gui::Label(alm.IsShowingBanner() ? fmt::format("Showing! Layout: {0}", PageText(alm.bannerLayout))
                                     : "Not Showing!");
    DrawUnits(alm.adStatus_Banners);
}

void ALMPage::DrawMRec() {
    if (CP::ButtonIf(alm.CanShowMRec(), "Show mrec", Cell())) alm.ShowMRec();
    if (CP::ButtonIf(alm.IsShowingMRec(), "Hide mrec", Cell())) alm.HideMRec();
    // Coordinates override the named position, so while they are set no button counts as current.
    // Pressing one clears them through SetMRecPosition.
    if (const auto chosen =
            DrawPositions(alm.mrecXYPosition ? std::nullopt : std::optional(alm.mrecAdViewPosition))) {
        alm.SetMRecPosition(*chosen);
    }
    {
        const gui::Row row;
        gui::IntField(mrecX, Cell(3));
        gui::IntField(mrecY, Cell(3));
        if (gui::Button(fmt::format("{0},{1}", mrecX, mrecY), Cell(3)))
            alm.SetMRecPosition(static_cast<float>(mrecX), static_cast<float>(mrecY));
    }
    // This is the layout read a frame after the last position update, so it can trail a move by a
    // pass or more.
    if (alm.IsShowingMRec() || alm.MRecAdInfo())
        gui::Label(fmt::format("Layout: {0}", PageText(alm.mrecLayout)));
}

void ALMPage::DrawFullScreen(FullScreenBank& bank, std::string_view showingLabel) {
    // This goes straight to the bank with the unit's own id. The empty callback is allowed, since
    // WaitForClose tests it before calling.
    if (const AdStatus* unit = DrawShowButtons(bank)) bank.Show(unit->ID, {});
    gui::Label(fmt::format("{0}: {1}", showingLabel, BoolText(!bank.showing.empty())));
    DrawUnits(bank);
}

void ALMPage::DrawConsent() {
    constexpr std::array Geographies{"Unknown", "Gdpr", "Other"};
    if (gui::Button("Show CMP for existing user", Cell())) alm.ShowCmpForExistingUser();
    gui::Label(fmt::format("Has supported CMP: {0}", BoolText(alm.HasSupportedCmp())));
    // The enum's number picks the name, so the array must keep the enum's order; a value past the
    // third throws.
    gui::Label(fmt::format("Consent flow user geo: {0}",
                           Geographies.at(static_cast<std::size_t>(alm.GetConsentFlowUserGeography()))));
}
