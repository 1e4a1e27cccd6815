/*
 * Builds each consent page in its constructor as one column, from the title at the top to the
 * answer buttons at the bottom. Each step takes the next free row and, where it adds a label,
 * appends it to `textItems`, so the order of the Add calls decides which string each label gets.
 * Show() then fills in the texts, connects the answer buttons and waits until Close() hides the
 * canvas. Back and an answer both end in Close(), but only an answer reports a result.
 */
#include "services/privacy/consent_popups.h"

#include "engine/text.h"
#include "engine/ui/look.h"
#include "services/analytics/fa.h"
#include "services/privacy/privacy_flow.h"

using namespace engine::ui;

namespace PrivacyFlowPopups {
namespace {

constexpr float kDialogWidth = 640;
constexpr float kBottomMargin = 40;
constexpr float kButtonMargin = 90;

}  // namespace

PrivacyPolicyPopup::PrivacyPolicyPopup() : Popup("PPPopup") {
    AddTermsLink();
    AddPrivacyPolicyLink();
    AddAnswer({"accept", "Accept", true});
}

PrivacyPolicyAndTargetedAdsPopup::PrivacyPolicyAndTargetedAdsPopup() : Popup("PPTAPopup") {
    AddNote();
    AddPrivacyPolicyLink();
    AddTermsLink();
    AddAnswer({"allow", "{0}-Allow", true});
    AddAnswer({"decline", "{0}-Decline", false});
}

ViewPopup::ViewPopup() : Popup("ViewPopup") {
    AddNote();
    AddPrivacyPolicyLink();
    AddAnswer({"allow", "{0}-Allow", true});
    AddAnswer({"decline", "{0}-Decline", false});
}

// True means that consent stays as it is, so "keep" carries true and "revoke" false.
RevokePopup::RevokePopup() : Popup("RevokePopup") {
    AddAnswer({"keep", "Keep", true});
    AddAnswer({"revoke", "Revoke", false});
}

Popup::Popup(std::string analyticsName)
    : Component(engine::StepPhase::Never), analyticsName(std::move(analyticsName)) {
    dialog = &AddDialog(canvas, {kDialogWidth, 0});
    textItems.push_back(&dialog->Add<Text>(NextRow(32, 70, 30), "", kTitleStyle));
    coloredGraphics.push_back(&dialog->Add<Image>(NextRow(10, 4, 250)));
    textItems.push_back(&dialog->Add<Text>(NextRow(14, 160, 44), "", kBodyStyle));
    canvas.onBack.Subscribe([this] { Close(); });
}

// The base constructor would be too early for this: the derived constructors add their coloured
// answer buttons after it has finished.
void Popup::OnCreate() {
    SetColor(33, 117, 156);
}

// The first call, with gap 32 and height 70, starts its row at 32, moves `filledHeight` to 102 and
// makes the dialog 142 high, bottom margin included.
Layout Popup::NextRow(float gap, float height, float sideMargin) {
    const Layout row = TopStrip(filledHeight + gap, height, sideMargin);
    filledHeight += gap + height;
    dialog->layout.size.y = filledHeight + kBottomMargin;
    return row;
}

void Popup::AddNote() {
    textItems.push_back(&dialog->Add<Text>(NextRow(4, 36, 44), "", kNoteStyle));
}

void Popup::AddPrivacyPolicyLink() {
    AddLink("privacyPolicy", "PrivacyPolicy", &PrivacyFlow::ShowPrivacyPolicy);
}

void Popup::AddTermsLink() {
    AddLink("termsAndConditions", "TermsAndConditions", &PrivacyFlow::ShowTermsAndConditions);
}

void Popup::AddLink(const char* name, const char* logged, void (PrivacyFlow::*open)()) {
    const auto onClick = [=, this] {
        LogButtonEvent(analyticsName, logged);
        (PrivacyFlow::Instance->*open)();
    };
    Button& link = AddButton(*dialog, NextRow(10, 56, kButtonMargin + 60), name, "", onClick, kTile);
    link.label->style = {.fontSize = 26, .colour = kAccent};
    textItems.push_back(link.label);
}

void Popup::AddAnswer(const Answer& answer) {
    // The gap is chosen before the answer joins `answers`, so the first button stands 28 below the
    // links or texts and later ones 16 below the button before.
    Button& button =
        AddButton(*dialog, NextRow(answers.empty() ? 28 : 16, 84, kButtonMargin), answer.name, "");
    // No click handler is given yet, since the callback and the show count differ from one showing
    // to the next; Show() connects them.
    answers.emplace_back(&button, answer);
    coloredGraphics.push_back(&button);
    textItems.push_back(button.label);
}

void Popup::SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    for (Image* graphic : coloredGraphics) graphic->colour = engine::Color::FromBytes(red, green, blue);
}

void Popup::LogButtonEvent(const std::string& popupName, const std::string& button) {
    if (FA::Instance) FA::Instance->LogEvent("PrivacyFlow", {{popupName + ".Button", button}});
}

engine::Routine Popup::Show(std::vector<std::string> strings, std::uint32_t showCount,
                            std::function<void(bool)> onAnswer) {
    // A short list leaves the last labels blank, and surplus strings are dropped, so the loop can
    // index both lists alike.
    strings.resize(textItems.size());
    for (std::size_t i = 0; i < textItems.size(); ++i) textItems[i]->text = strings[i];

    // Handlers left from an earlier showing would answer a second time.
    answerHandlers.Clear();
    const std::vector<std::string> count = {std::to_string(showCount)};
    for (const auto& [button, answer] : answers) {
        // The show count is put in now: "{0}-Allow" on the third showing is logged as "3-Allow".
        answerHandlers.Add(button->onClick, [this, onAnswer, result = answer.result,
                                             logged = engine::FillPattern(answer.logged, count)] {
            LogButtonEvent(analyticsName, logged);
            Close();
            if (onAnswer) onAnswer(result);
        });
    }
    canvas.SetActive(true);
    while (canvas.isActive()) co_await engine::NextFrame();
}

void Popup::Close() {
    canvas.SetActive(false);
    answerHandlers.Clear();
}

}  // namespace PrivacyFlowPopups
