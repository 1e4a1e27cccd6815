/*
 * Shows one scrolling dialog whose contents can be replaced in place. Open makes the page on a
 * node of its own, Begin clears the dialog and sets title, footer and scroll area, and the Add
 * methods then stack rows downwards through NextRow. Begin must come before any row, since it
 * creates the scroll area they go into.
 */
#include "platform/local/reading_page.h"

#include "engine/scenes.h"
#include "engine/ui/look.h"

using namespace engine::ui;

namespace platform {
namespace {

constexpr engine::Vec2 kDialogSize{680, 1000};
constexpr float kHeaderHeight = 112;
constexpr float kFooterHeight = 120;
constexpr float kSideMargin = 40;
constexpr engine::Vec2 kFooterButtonSize{290, 76};
constexpr float kFooterPitch = 310;

}  // namespace

// The node owns the page, so the caller gets a reference and ends the page with Close, not by
// deleting it.
ReadingPage& ReadingPage::Open(Action onClosed) {
    engine::Node& node = engine::Node::Create("Reading page");
    engine::scenes::KeepAcrossLoads(node);
    ReadingPage& page = node.Add<ReadingPage>();
    page.onClosed = std::move(onClosed);
    return page;
}

ReadingPage::ReadingPage() : Component(engine::StepPhase::Never) {
    dialog = &AddDialog(canvas, kDialogSize);
    // Looks onBack up at each press, so the latest Begin decides. It runs a copy because the
    // action may call Begin, which replaces onBack while it would still be running.
    canvas.onBack.Subscribe([this] { onBack ? Action(onBack)() : Close(); });
    canvas.SetActive(true);
}

void ReadingPage::Close() {
    // Makes a second Close do nothing, so onClosed runs at most once.
    if (!canvas.isActive()) return;
    canvas.SetActive(false);
    node().Destroy();
    if (onClosed) onClosed();
}

void ReadingPage::Begin(const std::string& title, const std::vector<Choice>& footer, Action back) {
    onBack = std::move(back);
    filledHeight = 0;
    dialog->RemoveChildren();
    dialog->Add<Text>(TopStrip(22, 62, 96), title, TextStyle{.fontSize = 42, .colour = kInk});
    dialog->Add<Image>(TopStrip(kHeaderHeight - 12, 3, kSideMargin), kAccent);
    AddCloseButton(*dialog, [this] { Close(); });
    scrollArea =
        &dialog->Add<ScrollArea>(Inset(0, kHeaderHeight, 0, footer.empty() ? kSideMargin : kFooterHeight));

    // Centres the row of buttons: one sits at 0, two at -155 and 155. The pitch of 310 leaves 20
    // between buttons 290 wide.
    float x = -kFooterPitch * (static_cast<float>(footer.size()) - 1) / 2;
    for (const Choice& choice : footer) {
        AddButton(*dialog, Pinned({0.5f, 0}, kFooterButtonSize, {x, 28}), choice.name, choice.caption,
                  choice.action);
        x += kFooterPitch;
    }
}

// Claims the space as well as describing it, so call it once per row. After Begin, a heading (16,
// 40) fills up to 56, and a choice (8, 72) then starts at 64 and fills up to 136.
Layout ReadingPage::NextRow(float gap, float height) {
    const Layout row = TopStrip(filledHeight + gap, height, kSideMargin);
    filledHeight += gap + height;
    scrollArea->SetContentHeight(filledHeight);
    return row;
}

void ReadingPage::AddHeading(const std::string& text) {
    scrollArea->content().Add<Text>(NextRow(16, 40), text, TextStyle{30, kAccent, Align::Start});
}

void ReadingPage::AddParagraph(const std::string& text) {
    // The height depends on the text, so the paragraph is first added with no height, just to be
    // measured, and gets its real row afterwards.
    Text& paragraph = scrollArea->content().Add<Text>(TopStrip(0, 0, kSideMargin), text, kParagraphStyle);
    paragraph.layout = NextRow(20, paragraph.PreferredHeight() + 1);
}

void ReadingPage::AddChoice(const Choice& choice) {
    Button& button =
        AddButton(scrollArea->content(), NextRow(8, 72), choice.name, choice.caption, choice.action, kTile);
    button.label->style.colour = kInk;
}

}  // namespace platform
