// The section box's controls.
#include "data/text_handler.h"
#include "game/example.h"
#include "play/titles.h"

namespace Titles {

// Builds the box's controls once and keeps them in the shared titles. Their pointers are null
// until this has run, and the functions that open and close the box use them untested, so it must
// come first.
void CreateSectionBox() {
    using TextHandler::GetString;
    constexpr Color kBlue = Color::FromBytes(46, 124, 173);

    // Defaults for every control made below. A control that names its own value replaces them, as
    // the close button does with its white downColour.
    Nui::Builder ui{.art = example.popupBlendRenderer,
                    .font = example.popupFontRenderer,
                    .parent = example.root,
                    .depth = 6,
                    .downColour = Nui::kMidGrey};
    // The container itself is made under the root; only then does it become the builder's parent.
    // Everything after this line is therefore its child, and moves and hides with it.
    // SwitchOnTitleBox replaces the starting position.
    ui.parent = titles.titleboxContainer = ui.Container({.id = "titleboxContainer", .at = {60, -320}});
    titles.titleboxbackground =
        ui.Picture({.id = "titleboxbackground", .at = {0, -6}, .frame = "PuzzleSectionBox.png"});
    titles.titleboxTitle = ui.Text({.id = "titleboxTitle",
                                    .at = {0, 82},
                                    .text = GetString("newpuzzleMess"),
                                    .scale = 0.55f,
                                    .colour = engine::kBlack});

    // Copied after the parent has changed, so the buttons too belong to the container.
    const Nui::Builder buttons = ui.AtDepth(5);
    titles.titleboxxButton = buttons.Button({.id = "titleboxxButton",
                                             .at = {225, 70},
                                             .frame = "Button_X.png",
                                             .downColour = engine::kWhite,
                                             .onTap = OnSectionBoxClose});
    titles.titleboxtickButton = buttons.Button({.id = "titleboxtickButton",
                                                .at = {225, -80},
                                                .frame = "Button_Tick.png",
                                                .onTap = OnSectionBoxTick});

    // These captions start without text, because OfferPrizeSection writes the prices each time a
    // prize section is shown.
    const auto price = [&](NuiButton* button, std::string_view id) {
        return ui.Under(button).Text({.id = id, .at = {0, 20}, .scale = 0.4f, .depth = 4});
    };
    titles.titleboxbuyfortokensButton = buttons.Button({.id = "titleboxbuyfortokensButton",
                                                        .at = {130, -68},
                                                        .frame = "Button_PuzzleSection_Tokens.png",
                                                        .onTap = OnBuyForTokens});
    titles.tokensCost = price(titles.titleboxbuyfortokensButton, "tokensCost");
    titles.titleboxbuyforcoinsButton = buttons.Button({.id = "titleboxbuyforcoinsButton",
                                                       .at = {-130, -68},
                                                       .frame = "Button_PuzzleSection_Coins.png",
                                                       .onTap = OnBuyForCoins});
    titles.coinsCost = price(titles.titleboxbuyforcoinsButton, "coinsCost");

    // Can share the row of the buy buttons at x = 130 and -130, since it shows only for a replay
    // and they only for a locked prize section.
    titles.titleboxnewgameButton = buttons.Button({.id = "titleboxnewgameButton",
                                                   .at = {0, -68},
                                                   .frame = "Button_PuzzleSection.png",
                                                   .onTap = OnLookAtAnswers});
    // A child of the button, which is why SwitchOnTitleBox shows and hides the button recursively.
    titles.newgametext = buttons.Under(titles.titleboxnewgameButton)
                             .Text({.id = "newgametext",
                                    .at = {0, 18},
                                    .text = GetString("lookatanswersMess"),
                                    .scale = 0.4f,
                                    .colour = kBlue});

    // The height of 6 does not last: opening the box sets 18, or -4 for a prize section.
    titles.titleboxCost =
        ui.Text({.id = "titleboxCost", .at = {0, 6}, .text = GetString("costMess"), .scale = 0.5f});
    // White like the cost: the box's body is blue, so the blue of the button captions would vanish there.
    titles.titleboxOr =
        ui.Text({.id = "titleboxOr", .at = {0, -44}, .text = GetString("orMess"), .scale = 0.5f});
    titles.titleboxdescription = ui.FlowingText(
        {.id = "titleboxdescription", .at = {0, 28}, .width = 450, .scale = 0.375f, .lineSpacing = 0.8f});
    // Comes last, since a recursive hide reaches only the children that exist by then.
    titles.titleboxContainer->SetHiddenRecursive(true);
}

}  // namespace Titles
