/*
 * Builds the frame that popup pages share, with its box, titles, body texts and buttons, and
 * returns it to a resting state between pages. Creation is split into BuildBackdrop, BuildHeading,
 * BuildButtons and BuildLateLabels so that other groups can be created, and so drawn, between
 * them. They must run in that order, because later controls hang on earlier ones. Pages then move,
 * fade and relabel the controls as they like, and rely on ResetFrame to undo it. Taps end in the
 * shared press handlers, with numbered buttons passing their index.
 */
#include "game/example.h"
#include "play/grid.h"
#include "popups/popup.h"

namespace Popup {
namespace {

using Nui::kFadedWhite;
using Nui::kPaleGrey;

// Used for building and again in ResetFrame, since a page may move the button.
constexpr Vec2 kXButtonAt{280, 322};
constexpr float kBoxY = -68;
// UseBox needs this height to turn a shortening in layout units into a scale.
constexpr float kFullBoxHeight = 845;
// Measured from the centre of the box, not of the container, because the button is a child of the
// box.
constexpr float kHelpButtonY = -364;
constexpr float kBodyWidth = 595;
constexpr float kBodyScale = 0.5f;
constexpr float kWideLabelWidth = 500;
// Buttons 0 to 4 span the box; the others stand in pairs.
constexpr int kWideButtons = 5;
// A pair is as wide as one wide button.
constexpr float kPairX = 144;
constexpr float kPairStretch = 272.f / 240;

// The loop runs over the addresses of the fields, so that it can fill them in. The width and
// position given here last until the first ResetBodyTexts, which sets its own.
void BuildBodyTexts() {
    int number = 0;
    for (NuiFlowingText** text :
         {&popup.popuptext1, &popup.popuptext2, &popup.popuptext3, &popup.popuptext4, &popup.popuptext5,
          &popup.popuptext6, &popup.popuptext7, &popup.popuptext8}) {
        const std::string id = "popuptext" + std::to_string(++number);
        *text = Ui().FlowingText(
            {.id = id, .width = 615, .scale = kBodyScale, .colour = popup.textCol, .lineSpacing = 0.8f});
    }
}

// Pictures for the page that explains the jigsaw event. They are created without a position, and
// that page places them when it opens.
void BuildExplanationPictures() {
    const Nui::Builder ui = Ui();
    const auto picture = [&](std::string_view id, std::string_view frame, Nui::Scale scale,
                             float rotation = 0) {
        return ui.Picture({.id = id, .frame = frame, .scale = scale, .rotation = rotation});
    };
    // The box picture again, stretched and tinted black to serve as a dark backdrop.
    popup.blackoutbackground = ui.Picture({.id = "blackoutbackground",
                                           .frame = "PopupBox.png",
                                           .scale = {2, 3},
                                           .colour = {0, 0, 0},
                                           .depth = 15});
    popup.completepuzzlespicture = picture("completepuzzlespicture", "puzzleinplay.png", 0.3f);
    popup.collectjigsawpiecespicture = picture("collectjigsawpiecespicture", "Jigsaw Piece Large.png", 0.4f);
    popup.completethejigsawpicture = picture("completethejigsawpicture", "jigsawscreenshot.png", 0.3f);
    popup.winprizespicture = picture("winprizespicture", "Crossword Climber Prize Open.png", 0.5f);
    // One arrow picture serves three times. A negative scale mirrors it: the first and third are
    // flipped vertically, while the second is flipped both ways, which amounts to a half turn. The
    // rotation then aims it.
    popup.curvedarrow1picture = picture("curvedarrow1picture", "curved-arrow-icon.png", {0.4f, -0.4f}, -45);
    popup.curvedarrow2picture = picture("curvedarrow2picture", "curved-arrow-icon.png", {-0.4f, -0.4f}, 60);
    popup.curvedarrow3picture = picture("curvedarrow3picture", "curved-arrow-icon.png", {0.4f, -0.4f}, -60);
}

// These buttons are children of the box and go where it goes. The corner and numbered buttons
// belong to the container, so moving the box leaves them in place.
void BuildButtonsOnBox() {
    const Nui::Builder ui = Ui().Under(popup.popupbackground).AtDepth(4);
    popup.popuphelpbutton = ui.Button({.id = "popuphelpbutton",
                                       .at = {0, kHelpButtonY},
                                       .frame = "Button_Help.png",
                                       .downColour = kPaleGrey,
                                       .onTap = Popup2::ShowFAQHelp});
    const Nui::Builder onHelp = ui.Under(popup.popuphelpbutton);
    popup.popuphelpbuttontext = onHelp.Text({.id = "popuphelpbuttontext",
                                             .at = {0, 28},
                                             .text = Text("HelpMess"),
                                             .scale = 0.55f,
                                             .colour = textblue});
    popup.popuphelpexclamation = onHelp.Picture(
        {.id = "popuphelpexclamation", .at = {128, 0}, .frame = "Button_Exclamation.png", .scale = 0.65f});

    // Reports button 0, so a page handles this and the first numbered button with the same code
    // and can't tell which was tapped.
    popup.smallpanelcontinuebutton = ui.Button({.id = "smallpanelcontinuebutton",
                                                .at = {0, -220},
                                                .frame = "Message Box Button Popup.png",
                                                .downColour = kPaleGrey,
                                                .onTap = [] { processPopupButtonPress(0); }});
    popup.smallpanelcontinuebuttontext = ui.Under(popup.smallpanelcontinuebutton)
                                             .Text({.id = "smallpanelcontinuebuttontext",
                                                    .at = {0, 28},
                                                    .text = Text("continueMess"),
                                                    .scale = 0.6f});

    // Despite its name it acts as the close button: it is captioned as a continue button and calls
    // the same handler as the X.
    popup.streakhelpbutton = ui.Button({.id = "streakhelpbutton",
                                        .at = {0, -272},
                                        .frame = "Streak Help Button.png",
                                        .downColour = kPaleGrey,
                                        .onTap = processXButtonPress});
    popup.streakhelpbuttontext = ui.Under(popup.streakhelpbutton)
                                     .Text({.id = "streakhelpbuttontext",
                                            .at = {0, 28},
                                            .text = Text("ContinueMess"),
                                            .scale = 0.55f,
                                            .colour = Color::FromBytes(245, 138, 2)});
}

NuiButton* CornerButton(std::string_view id, Vec2 at, std::string_view frame, void (*onTap)()) {
    return Ui().Button(
        {.id = id, .at = at, .frame = frame, .downColour = kPaleGrey, .depth = 4, .onTap = onTap});
}

// A button's place in the table is its number: the index into popupButton and popupLabel, and the
// value handed to processPopupButtonPress. Reordering the rows would therefore change what the
// buttons do.
struct NumberedButton {
    Vec2 at;
    float stretch = 1;
    // A key for Text. When it is empty, the label starts blank and the page that shows the button
    // has to write it.
    std::string_view caption;
    float labelY = 40;
    float labelWidth = kWideLabelWidth;
    float labelScale = 0.75f;
    float lineSpacing = 1;
};

// ResetNumberedButtons gives buttons 0 to 3, 5 and 6 other positions, so for these the ones here
// hold until the first reset. Buttons 4, 7, 8 and 9 aren't placed again there, and a page that
// moves one has to put it back.
const NumberedButton kNumberedButtons[] = {
    {.at = {0, 122}},
    {.at = {0, 22}},
    {.at = {0, -78}},
    {.at = {0, -178}},
    {.at = {0, -278}},
    {.at = {kPairX, -178}, .stretch = kPairStretch, .caption = "moreMess", .labelWidth = 240},
    {.at = {-kPairX, -178},
     .stretch = kPairStretch,
     .caption = "mainmenuMess",
     .labelWidth = 240,
     .labelScale = 0.45f,
     .lineSpacing = 0.85f},
    {.at = {-30, -315},
     .stretch = 0.7f,
     .caption = "freetokensFlurryMess",
     .labelWidth = 150,
     .labelScale = 0.45f,
     .lineSpacing = 0.85f},
    {.at = {-kPairX, -194}, .stretch = kPairStretch, .caption = "settingsMess", .labelWidth = 200},
    {.at = {kPairX, -194},
     .stretch = kPairStretch,
     .caption = "mainmenuMess",
     .labelY = 30,
     .labelWidth = 200,
     .labelScale = 0.6f},
};

// The captions of the pause menu's last two buttons are made after the streak panel, and so draw over it.
constexpr int kFirstLateLabel = 8;

// The button must already exist, as the label is created as its child. An empty caption is passed
// on as it is and not looked up as a key.
void BuildLabel(int number) {
    const NumberedButton& row = kNumberedButtons[number];
    popup.popupLabel[number] = Ui().Under(popup.popupButton[number])
                                   .AtDepth(3)
                                   .FlowingText({.id = "popuplabel",
                                                 .at = {0, row.labelY},
                                                 .text = row.caption.empty() ? "" : Text(row.caption),
                                                 .width = row.labelWidth,
                                                 .scale = row.labelScale,
                                                 .colour = textblue,
                                                 .lineSpacing = row.lineSpacing});
}

void BuildNumberedButton(int number) {
    const NumberedButton& row = kNumberedButtons[number];
    const bool wide = number < kWideButtons;
    NuiButton* button = Ui().Button({.id = "popupbutton",
                                     .at = row.at,
                                     .frame = wide ? "Button_A.png" : "Button_C.png",
                                     .scale = {row.stretch, 1},
                                     .downColour = kFadedWhite,
                                     .lockedColour = wide ? kPaleGrey : engine::kWhite,
                                     .depth = 4,
                                     .onTap = [number] { processPopupButtonPress(number); }});
    popup.popupButton[number] = button;
}

// Makes the buttons hidden, unlocked and enabled, so that a page starts from the same state
// whatever the last one did. Labels 7 to 9 are left alone, so changes to their text or scale
// survive a reset.
void ResetNumberedButtons() {
    for (NuiButton* button : popup.popupButton) {
        Hide({button});
        button->SetLocked(false);
        button->SetDisabled(false);
    }
    Place(popup.popupButton[0], {.y = POP_UP_BUTTON_Y, .scale = 1});
    Place(popup.popupButton[1], {.y = -18});
    Place(popup.popupButton[2], {.y = -158});
    // Shares its row with buttons 5 and 6 below: a page can end in one wide button or in a pair at
    // the same height.
    Place(popup.popupButton[3], {.y = -298});
    Place(popup.popupButton[5], {.x = kPairX, .y = -298});
    Place(popup.popupButton[6], {.x = -kPairX, .y = -298});
    for (int number = 0; number <= 6; ++number) {
        popup.popupLabel[number]->SetScale(kNumberedButtons[number].labelScale);
        // Clears the second lines, or one page's small print would turn up on the next page's
        // buttons.
        popup.popupLabel2[number]->SetText("");
    }
    for (int number = 0; number < kWideButtons; ++number) {
        Place(popup.popupLabel[number], {.y = 40});
        Place(popup.popupLabel2[number], {.y = 0, .width = kWideLabelWidth});
    }
    // Restores the opacity without touching the colour itself, since a page can be left while its
    // button is still partly faded in.
    popup.popupButton[0]->SetUpColour(popup.popupButton[0]->upColour().WithAlpha(grid.popupbuttoncolup.a));
    popup.popupLabel[0]->SetAlpha(1);
}

void ResetBodyTexts() {
    // One height for each body text, in the order of BodyTexts. The loop steps through this array
    // without a check, so a ninth text would need a ninth height.
    constexpr float kRows[] = {192, 220, 80, 40, 0, -60, -100, -140};
    const float* row = kRows;
    for (NuiFlowingText* text : BodyTexts()) {
        Hide({text});
        // Position, scale, width, colour and alignment are restored, but the words stay, so a page
        // has to set the text of what it shows.
        Place(text, {.x = 0, .y = *row++, .scale = kBodyScale, .width = kBodyWidth, .colour = popup.textCol});
        text->SetHorizontalAnchor(Nui::HorizontalAnchor::Centre);
        text->SetAlignment(Nui::Alignment::Centered);
    }
}

}  // namespace

// Position 0 holds popuptext1. The array is a copy of the pointers, so it has to be fetched after
// BuildBackdrop has created the texts.
std::array<NuiFlowingText*, 8> BodyTexts() {
    return {popup.popuptext1, popup.popuptext2, popup.popuptext3, popup.popuptext4,
            popup.popuptext5, popup.popuptext6, popup.popuptext7, popup.popuptext8};
}

void UseBox(BoxShape shape) {
    popup.popupbackground->SetTextureIndex(shape);
    const float drop = shape == FullBox ? ByScreen(kFatScreenDrop, 0.f, 0.f) : 0;
    popup.popupbackground->SetScale(1, 1 - drop / kFullBoxHeight);
    // Other shapes keep the position the box already has; a page that wants another places it
    // itself.
    if (shape != FullBox) return;
    popup.popupbackground->SetLocalPositionY(kBoxY + drop / 2);
    // It hangs on the box, and keeps its distance from the foot.
    popup.popuphelpbutton->SetLocalPositionY(kHelpButtonY + drop / 2);
}

// Comes before the other parts of the frame so that they draw over it, and because BuildHeading
// hangs its buttons on the box made here.
void BuildBackdrop() {
    const Nui::Builder ui = Ui();
    popup.specialbackground = ui.Picture({.id = "popupspecialbackground",
                                          .frame = "MessageBoxHighlight_An.png",
                                          .scale = 7,
                                          .rotation = 45,
                                          .depth = 9});
    BuildBodyTexts();
    BuildExplanationPictures();
    popup.messageboxbackgroundtop = ui.MultiPicture({.id = "messageboxbackgroundtop",
                                                     .at = {0, 290},
                                                     .frames = {"Crossword Climber Popup Logo.png"},
                                                     .depth = 6});
    // The frames must stay in the order of BoxShape, as UseBox passes the shape straight on as the
    // texture index.
    popup.popupbackground = ui.MultiPicture(
        {.id = "popupfadebackground",
         .at = {0, kBoxY},
         .frames = {"PopupBox.png", "Streak Panel.png", "TextBox.png", "Message Box Popup Tall.png"}});
}

void BuildHeading() {
    BuildButtonsOnBox();
    popup.popupTitle = Ui().Text(
        {.id = "popupTitle", .at = {0, 380}, .text = Text("pauseMess"), .scale = 0.85f, .colour = titlecol});
    popup.popupsubTitle = Ui().Text({.id = "popupsubTitle",
                                     .at = {0, 288},
                                     .text = Text("purchasenoadsMess"),
                                     .scale = 0.375f,
                                     .colour = titlecol});
    popup.xButton = CornerButton("popupxbutton", kXButtonAt, "Button_X.png", processXButtonPress);
}

// The buttons come first because the labels are their children.
void BuildButtons() {
    popup.streakxButton =
        CornerButton("streakxButton", {196, 114}, "Streak Close Button.png", processXButtonPress);
    popup.backButton =
        CornerButton("popupbackbutton", {-280, 322}, "Button_Back.png", processBackButtonPress);
    for (int number = 0; number < std::ssize(kNumberedButtons); ++number) BuildNumberedButton(number);
    for (int number = 0; number < kWideButtons; ++number) BuildLabel(number);
    // Second lines exist for buttons 0 to 8; button 9 gets none.
    for (int number = 0; number < kFirstLateLabel + 1; ++number)
        popup.popupLabel2[number] = Ui().Under(popup.popupButton[number])
                                        .AtDepth(3)
                                        .FlowingText({.id = "popuplabel2",
                                                      .width = kWideLabelWidth,
                                                      .scale = 0.4f,
                                                      .colour = grid.popuptextcol2});
    // Labels 5 to 7 are made here, and 8 and 9 wait for BuildLateLabels.
    for (int number = kWideButtons; number < kFirstLateLabel; ++number) BuildLabel(number);
}

void BuildLateLabels() {
    for (int number = kFirstLateLabel; number < std::ssize(kNumberedButtons); ++number) BuildLabel(number);
}

// Also runs when a page calls TurnOffEverything while open, so it leaves the visibility of the
// title, back button and help button as it is. ResetFrameForNewPopup deals with those.
void ResetFrame() {
    Hide({popup.blackoutbackground, popup.completepuzzlespicture, popup.collectjigsawpiecespicture,
          popup.completethejigsawpicture, popup.winprizespicture, popup.curvedarrow1picture,
          popup.curvedarrow2picture, popup.curvedarrow3picture, popup.smallpanelcontinuebutton,
          popup.streakhelpbutton, popup.streakxButton, popup.popupsubTitle, popup.messageboxbackgroundtop,
          popup.specialbackground});
    // The X is the one control that a reset shows, so a page without it has to hide it afterwards.
    Show(popup.xButton, {.x = kXButtonAt.x, .y = kXButtonAt.y});
    // Also moves the box and its help button back, whatever shape the last page used.
    UseBox(FullBox);
    Place(popup.popupTitle, {.y = 338, .scale = 0.85f, .colour = titlecol});
    Place(popup.smallpanelcontinuebutton, {.y = -220});
    // A page may be left while these are still fading in.
    popup.smallpanelcontinuebutton->SetUpColour(popup.smallpanelcontinuebutton->upColour().WithAlpha(1));
    popup.smallpanelcontinuebuttontext->SetAlpha(1);
    // Pages such as the climber's summit fade the box and logo in, and would leave them partly
    // transparent if closed early.
    popup.popupbackground->SetAlpha(1);
    popup.messageboxbackgroundtop->SetAlpha(1);
    ResetNumberedButtons();
    ResetBodyTexts();
}

// Does what ResetFrame leaves undone, for a popup that is just starting. It hides but doesn't
// show, so the page has to bring up its own title, and includehelpbutton must be set before the
// call for the help button to survive.
void ResetFrameForNewPopup() {
    Hide({popup.popupTitle, popup.backButton});
    if (!popup.includehelpbutton) Hide({popup.popuphelpbutton});
    if (popup.UnreadhelpMessages == 0) Hide({popup.popuphelpexclamation});
}

}  // namespace Popup
