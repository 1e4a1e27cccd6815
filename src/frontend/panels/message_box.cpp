/*
 * Runs the single box that the start menu uses for both short messages and pack help. Each opener
 * writes the text first and then calls OpenBox, which reveals the box and disables the play
 * buttons until CloseMessageBox enables them again. A help request goes to the help centre when
 * the pack's family has an article, and the box then stays as it was.
 */
#include "data/packs.h"
#include "data/text_handler.h"
#include "frontend/family_table.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/puzzle_status.h"
#include "progress/time_values.h"
#include "services/help/hsx.h"

namespace FrontEnd {
namespace {

// Used as indices into the frames listed in CreateMessageBox, so both orders have to match: 0 is
// the locked picture, 1 the info picture.
enum BoxLook { kPlainBox, kHelpBox };

void SetMessage(std::string_view text, float y, Vec2 scale) {
    frontEnd.FrontEndPopupText->SetText(text);
    frontEnd.FrontEndPopupText->SetLocalPositionY(y);
    frontEnd.FrontEndPopupText->SetScale(scale);
}

void OpenBox(BoxLook look, float y) {
    frontEnd.FrontEndPopup->SetHiddenRecursive(false);
    frontEnd.FrontEndPopup->SetLocalPositionY(y);
    frontEnd.FrontEndPopup->SetTextureIndex(look);
    frontEnd.madepresseddecision = false;
    SetPlayButtonsDisabled(true);
    ClearPressedTints();
}

void OpenArticle(std::string_view article) {
    PlayerProgress::setsuppressbanners(1);
    // Tags and figures are set before the article opens, so they are those of the moment of the
    // tap.
    HSX::Instance->SetTags({});
    HSX::Instance->SetCustomMetadata({
        {"Tokens balance", std::to_string(PlayerProgress::Tokens)},
        {"Coins balance", std::to_string(PlayerProgress::Coins)},
        {"Puzzles complete", std::to_string(PlayerProgress::GetNumberOfSectionsCompleted())},
        {"Time in game", PlayerProgress::getTimeString()},
    });
    HSX::Instance->ShowSingleFAQ(std::string(article));
}

}  // namespace

void CreateMessageBox() {
    const Nui::Builder ui = MenuBuilder().On(example.frontendBlendRenderer).AtDepth(8);
    NuiMultiPicture* box = ui.MultiPicture(
        {.id = "FrontEndPopup", .at = {0, -100}, .frames = {"Mode Popup Locked.png", "Mode Popup Info.png"}});
    frontEnd.FrontEndPopup = box;
    frontEnd.FrontEndPopupText = ui.FlowingText({.id = "FrontEndPopupText",
                                                 .parent = box,
                                                 .at = {0, 50},
                                                 .width = 240,
                                                 .scale = 0.45f,
                                                 .lineSpacing = 0.75f});
    frontEnd.FrontEndPopupXButton = ui.Button({.id = "FrontEndPopupXButton",
                                               .parent = box,
                                               .at = {166, 8},
                                               .frame = "Mode Popup Locked Close.png",
                                               .onTap = CloseMessageBox});
    // Last, so that the text and the close button are hidden with their parent.
    box->SetHiddenRecursive(true);
}

void ShowFrontEndMessageBox(std::string_view mess, float yco, float textscale) {
    // Text heights are given 16 lower than they are used: a yco of 50 puts the text at 66, the
    // fixed height in ShowNotYetBox.
    SetMessage(TextHandler::GetString(mess), yco + 16, Vec2(textscale));
    OpenBox(kPlainBox, -100);
}

void ShowNotYetBox(std::string_view text, Vec2 textscale) {
    SetMessage(text, 66, textscale);
    OpenBox(kPlainBox, -250);
}

void ShowSpecificFAQs(Packs button, std::string_view mess, float textscale, float textyco) {
    // Needed here as well as in OpenBox, because the article path does not go through OpenBox.
    ClearPressedTints();
    SetMessage(TextHandler::GetString(mess), textyco, Vec2(textscale));
    const std::string_view article = EntryOf(FamilyOf(PackOfInfoButton(button))).article;
    if (article.empty()) {
        OpenBox(kHelpBox, -80);
    } else {
        OpenArticle(article);
    }
}

void CloseMessageBox() {
    // Cleared whatever the box was showing, which ends the countdown to the next fact if there was
    // one.
    frontEnd.FOTDButtonPressedFlag = false;
    frontEnd.FrontEndPopup->SetHiddenRecursive(true);
    SetPlayButtonsDisabled(false);
}

}  // namespace FrontEnd
