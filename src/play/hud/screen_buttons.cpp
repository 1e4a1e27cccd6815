/*
 * Builds the buttons, bar and pictures that stand outside the grid, and keeps pointers to them in
 * the shared grid state. CreateScreenButtons makes one builder and passes it to a creator for each
 * group; inside a creator, a parent is stored before the pieces that hang on it. Taps run the
 * small handlers at the top, which note the touch and then queue a popup or open the more games
 * page. Many sizes and positions depend on ByScreen, so the layout differs between fat, middling
 * and tall screens.
 */
#include "play/hud/screen_buttons.h"

#include <fmt/core.h>

#include "data/text_handler.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/settings.h"
#include "services/more_games/more_games.h"

namespace Grid {
namespace {

using Example::flurryEvent;
using Popup::popupid;

constexpr float kDepth = 11;
constexpr Color kBlue = Color::FromBytes(46, 124, 173);
constexpr Color kGreen = Color::FromBytes(11, 196, 116);

// In the order of KindPicture.
constexpr std::string_view kKindFrames[] = {
    "Mode Buttons Brimvast.png",         "Mode Buttons Daily Diamond.png",
    "Mode Buttons Spirevale.png",        "Mode Buttons Codewords.png",
    "Mode Buttons Word Grid.png",        "Mode Buttons Quote Falls.png",
    "Mode Buttons British Cryptics.png", "Mode Buttons Easter Egg.png",
    "Mode Buttons Seven Words.png",      "Mode Buttons Cryptograms.png",
    "Fact of the Day Button.png",        "Daily Themed Crossword Button.png",
    "Missing Letters Button.png",        "Jigsaw Button.png",
};

// Shared by the bar's three boxes and the free tokens button. The puzzle select box is dismissed
// before the page is queued, so that it does not stay up beneath the popup.
void OpenFromBar(popupid page) {
    FrontEnd::VibrateForButtonPress();
    Titles::dismissPuzzleSelectBox();
    Popup::QueueAPopup(page, true);
    Sfx::Play("select");
}

// The event is sent here rather than in OpenFromBar because coins and tokens each have their own,
// and the other callers send none.
void OnCoinsPressed() {
    OpenFromBar(popupid::STORE_COINS);
    Example::setUpFlurryAnalyticsEvent(flurryEvent::FE_COIN_HUD_ICON_CLICKED);
}

void OnTokensPressed() {
    OpenFromBar(popupid::STORE_TOKENS);
    Example::setUpFlurryAnalyticsEvent(flurryEvent::FE_TOKEN_HUD_ICON_CLICKED);
}

// The touch is recorded and the lesson's timer set back to -120 before the page is queued.
void OnProgressPressed() {
    PlayerProgress::Settouchedprogressbutton();
    Tutorials::SetALessonsTimer(Tutorials::PROGRESS_BUTTON, -120);
    OpenFromBar(popupid::PROFILE_MENU);
}

// Leads to the same page as OnTokensPressed but does not send that box's event. Both flags change
// before the popup is queued.
void OnFreeTokensPressed() {
    PlayerProgress::performdailycheckforfreetokenbuttons = true;
    info.allowshowfreetokensbutton = false;
    OpenFromBar(popupid::STORE_TOKENS);
}

// Does without OpenFromBar, since no popup is queued: there is no select sound, and the puzzle
// select box is left alone. Banners are suppressed before the page is shown.
void OnMoreGamesPressed() {
    FrontEnd::VibrateForButtonPress();
    Example::setUpFlurryAnalyticsEvent(flurryEvent::FE_MORE_GAMES_CLICKED);
    PlayerProgress::suppressbanners = 1;
    MoreGames::Show();
}

// Clears showstreakanimation before the popup is queued. Unlike OpenFromBar, it neither dismisses
// the puzzle select box nor plays a sound.
void OnStreakPressed() {
    FrontEnd::VibrateForButtonPress();
    popup.showstreakanimation = false;
    Popup::QueueAPopup(popupid::SHOW_STREAK_STATUS, true);
}

// The label hangs on the button and the button on the container, so hiding or showing the
// container recursively covers all three.
void CreateToggle(const Nui::Builder& ui) {
    grid.navButtonsContainer = ui.Container({.id = "navButtonsContainer"});
    grid.toggleButton = ui.Button({.id = "togglebutton",
                                   .parent = grid.navButtonsContainer,
                                   .at = {0, -440},
                                   .frame = "Button_HUD_A.png",
                                   .downColour = Nui::kFadedWhite,
                                   .depth = 8,
                                   .onTap = OnTogglePressed});
    grid.toggleLabel = ui.Text({.id = "togglelabel",
                                .parent = grid.toggleButton,
                                .at = {0, 26},
                                .text = TextHandler::GetString("puzzlemapMess"),
                                .scale = 0.5f,
                                .colour = grid.hudtextcol,
                                .depth = 7});
    // Must follow the creation of both children, or the recursive call would not reach them.
    grid.navButtonsContainer->SetHiddenRecursive(true);
}

// The two Google buttons share one spot, so they would overlap if both were shown. Here their taps
// do no more than vibrate.
void CreateMenuButtons(const Nui::Builder& ui) {
    grid.logo = ui.Button({.id = "zevklogo", .at = {0, 750}, .frame = "Logo Crossword.png"});
    grid.googleSignIn = ui.Button({.id = "googlesignin",
                                   .at = {260, 300},
                                   .frame = "Icon_Android_A.png",
                                   .scale = 0.6f,
                                   .onTap = FrontEnd::VibrateForButtonPress});
    grid.googleAchievements = ui.Button({.id = "googleachievements",
                                         .at = {260, 300},
                                         .frame = "Icon_AndroidController_An.png",
                                         .scale = 0.7f,
                                         .onTap = FrontEnd::VibrateForButtonPress});
    grid.likethistrythese =
        ui.Text({.id = "likethistrythese", .scale = 0.475f, .colour = kGreen, .depth = 0});
    // Hangs on the text, so the two move together.
    grid.likethisbutton = ui.Button({.id = "likethistrythesebutton",
                                     .parent = grid.likethistrythese,
                                     .frame = "Links More Games.png",
                                     .scale = MapButtonScale(),
                                     .onTap = OnMoreGamesPressed});
}

void CreateStreakButton(const Nui::Builder& ui) {
    grid.PromoStreakFromFrontEnd = ui.Button({.id = "PromoStreakFromFrontEnd",
                                              .at = {-240, -1920},
                                              .frame = "Streak Mode Button.png",
                                              .scale = MapButtonScale(),
                                              .downColour = Nui::kMidGrey,
                                              .onTap = OnStreakPressed});

    // The index is the digit, so frame 7 is "Streak Number 7.png" and a digit can be used directly
    // as a frame number.
    std::array<std::string, 10> frames;
    for (int digit = 0; digit < std::ssize(frames); ++digit)
        frames[digit] = fmt::format("Streak Number {}.png", digit);
    const auto digit = [&](std::string_view id) {
        return ui.MultiPicture({.id = id, .parent = grid.PromoStreakFromFrontEnd, .frames = frames});
    };
    grid.PromoStreakFromFrontEndHundreds = digit("PromoStreakFromFrontEndHundreds");
    grid.PromoStreakFromFrontEndTens = digit("PromoStreakFromFrontEndTens");
    grid.PromoStreakFromFrontEndUnits = digit("PromoStreakFromFrontEndUnits");
    // Comes last, when the button and its three digit pictures are already in grid.
    FrontEnd::TurnOnPromoStreakOnFrontEnd();
}

// On a fat screen a popup's box reaches up to the bar. The bar stands a little higher there, as high as the
// banner advert above it allows, and the popups a little lower, so that the balance stays readable over them.
constexpr float kFatScreenLift = 8;
// Written as a positive distance and negated in BarOffset, where a larger offset means higher.
constexpr float kTallScreenDrop = 16;

// Works out the bar's height in two parts: a correction for the shape of the screen, then the
// small lift or drop above. With a factor of 1.1 the correction is -180 * -0.1 = 18 up. Otherwise
// it compares aspect ratios: nine tenths of the reference camera's gives -100 * 0.1 - 8 = -18, and
// an equal ratio gives -8. The reference camera must exist by now.
float BarOffset() {
    const float factor = example.orthosizescalefactor;
    // The margin over 1 keeps a rounding error from choosing the first formula on a screen that
    // was not rescaled.
    const float offset = factor > 1.00001f
                             ? -180 * (1 - factor)
                             : -100 * (1 - example.realAspectRatio / example.referenceCamera->aspect()) - 8;
    // The values go in the order fat, middling, tall.
    return offset + ByScreen(kFatScreenLift, 0.f, -kTallScreenDrop);
}

// The offset is only stored here; the bar itself is created without it. HudBar has to be made
// before box is called, because the lambda reads it from grid as the parent.
void CreateBar(const Nui::Builder& ui) {
    grid.HUDBoxOffset = BarOffset();
    grid.HudBar = ui.Picture({.id = "HudBar", .frame = "Hud_Bar.png", .depth = 12});

    const auto box = [&](std::string_view id, float x, std::string_view frame, void (*onTap)()) {
        return ui.Button({.id = id,
                          .parent = grid.HudBar,
                          .at = {x, 14},
                          .frame = frame,
                          .downColour = Nui::kPaleGrey,
                          .upTouchOffset = 10,
                          .onTap = onTap});
    };
    // Takes the finished box as its parent, so each plus is made straight after its box.
    const auto plus = [&](std::string_view id, NuiButton* parent) {
        return ui.Picture({.id = id, .parent = parent, .at = {-22, 22}, .frame = "Hud_Plus.png"});
    };
    // The boxes stand 168 apart, at -252, -84 and 84; another box would have to keep that step to
    // line up.
    grid.progressbackground = box("progressbox", 84, "Hud_Progress.png", OnProgressPressed);
    grid.Tokensbackground = box("Tokensbackground", -84, "Hud_Tokens.png", OnTokensPressed);
    grid.TokensIcon = plus("TokensIcon", grid.Tokensbackground);
    grid.Coinsbackground = box("Coinsbackground", -252, "Hud_Coins.png", OnCoinsPressed);
    grid.CoinsIcon = plus("CoinsIcon", grid.Coinsbackground);
}

// Shared by the free tokens and next puzzle buttons, which keeps them on one row. The row sinks as
// the screen gets taller.
float MapButtonY() {
    return ByScreen(-370.f, -392.f, -420.f);
}

// The offsets are multiplied by the scale as well as the sizes, so the face keeps its proportions.
// At 0.7 the button moves from 218 to 152.6 and the icon from -60 to -42.
void CreateFreeTokensButton(const Nui::Builder& ui) {
    const float scale = MapButtonScale();
    grid.freetokensbutton = ui.Button({.id = "freetokensbutton",
                                       .at = {218 * scale, MapButtonY()},
                                       .frame = "Button_C.png",
                                       .lockedFrame = "Button_HUD_A.png",
                                       .scale = scale,
                                       .downColour = Nui::kFadedWhite,
                                       .upTouchOffset = -10,
                                       .onTap = OnFreeTokensPressed});
    const Nui::Builder face = ui.Under(grid.freetokensbutton);
    grid.freeTokensIcon = face.Picture({.id = "freeTokensIcon",
                                        .at = {-60 * scale, 0},
                                        .frame = "Hud_Tokens_Button_A.png",
                                        .scale = 0.8f * scale});
    grid.getfreetokenstext = face.FlowingText({.id = "getfreetokenstext",
                                               .at = Vec2(26, 34) * scale,
                                               .text = TextHandler::GetString("getfreetokensMess"),
                                               .width = 120 * scale,
                                               .scale = 0.4f * scale,
                                               .colour = kBlue,
                                               .lineSpacing = 0.8f});
}

void CreateNextPuzzleButton(const Nui::Builder& ui) {
    const float scale = MapButtonScale();
    // Narrower than it is tall in scale, 0.75 to 1, so the picture is squeezed sideways only. The
    // pieces on its face are sized separately from the plain scale.
    grid.nextpuzzlebutton = ui.Button({.id = "nextpuzzlebutton",
                                       .at = {-114 * scale, MapButtonY()},
                                       .frame = "Button_A.png",
                                       .lockedFrame = "Button_HUD_A.png",
                                       .scale = {0.75f * scale, scale},
                                       .downColour = Nui::kFadedWhite,
                                       .upTouchOffset = -10,
                                       .onTap = OnNextPuzzlePressed});
    const Nui::Builder face = ui.Under(grid.nextpuzzlebutton);
    grid.nextpuzzleTick = face.Picture(
        {.id = "styletick", .at = {160 * scale, 0}, .frame = "Tick_A.png", .scale = scale, .colour = kBlue});
    // Kept in grid as the picture's resting size, and used just below to create it; at a map scale
    // of 0.7 it is 0.245.
    grid.nextpuzzlebuttonbasescale = 0.35f * scale;
    // The frames follow KindPicture, so a new kind needs its frame at the matching place in
    // kKindFrames.
    grid.nextpuzzletypepicture = face.MultiPicture({.id = "nextpuzzletypepicture",
                                                    .layer = example.frontendBlendRenderer,
                                                    .at = {-168 * scale, 0},
                                                    .frames = kKindFrames,
                                                    .scale = grid.nextpuzzlebuttonbasescale});
    grid.nextpuzzletext = face.FlowingText({.id = "nextpuzzletext",
                                            .at = Vec2(10, 34) * scale,
                                            .width = 220 * scale,
                                            .scale = 0.4f * scale,
                                            .colour = kBlue,
                                            .lineSpacing = 0.75f});
    // Runs once the tick, picture and text are in grid. The text was created without words, unlike
    // the free tokens text.
    SetupNextPuzzleBox(kSuggestOnMap, true);
}

void CreateFactFrame(const Nui::Builder& ui) {
    grid.FOTDlogo = ui.Picture({.id = "FOTDlogo", .at = {0, 100}, .frame = "Fact of the Day Background.png"});
    const Nui::Builder frame = ui.Under(grid.FOTDlogo);
    grid.FOTDlogo2 = frame.Picture({.id = "FOTDlogo2", .at = {0, 100}, .frame = "Fact of the Day Logo.png"});
    grid.FOTDlogo3 = frame.Picture({.id = "FOTDlogo3", .frame = "Frame Bars.png"});
    // The same image as the other bar, turned upside down by the negative vertical scale, so one
    // file serves for both edges.
    grid.FOTDlogo4 =
        frame.Picture({.id = "FOTDlogo4", .at = {0, -440}, .frame = "Frame Bars.png", .scale = {1, -1}});
}

}  // namespace

// The first value is the fat screen's. Creators that scale their offsets must use this same value,
// or gaps and pictures would shrink by different amounts.
float MapButtonScale() {
    return ByScreen(0.7f, 1.f, 1.f);
}

// Call it after grid.hudtextcol and example's camera, aspect ratio and blend renderer are set,
// because the creators read them straight away and do not look again.
void CreateScreenButtons() {
    const Nui::Builder ui = ScreenBuilder(kDepth);
    CreateToggle(ui);
    CreateMenuButtons(ui);
    CreateStreakButton(ui);
    CreateBar(ui);
    CreateFreeTokensButton(ui);
    CreateNextPuzzleButton(ui);
    CreateFactFrame(ui);
}

}  // namespace Grid
