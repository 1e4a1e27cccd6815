/*
 * Builds ready-styled panels, buttons and dialogs by adding elements to a parent and returning a
 * reference to the new one, which callers then fill or adjust. The parent is the one that holds
 * the element.
 */
#include "engine/ui/look.h"

#include "engine/render/texture.h"
#include "engine/resources.h"

namespace engine::ui {
namespace {

constexpr float kPanelCorner = 56;
constexpr float kButtonCorner = 44;
constexpr float kCaptionMargin = 12;
constexpr Vec2 kCloseSize{72, 72};
constexpr Vec2 kCloseOffset{-22, -22};

}  // namespace

Image& AddPanel(Element& parent, const Layout& where, Color colour) {
    // The cream plate has a picture of its own, so it is paired with white instead of kPaper;
    // other colours go with the button picture.
    const bool cream = colour == kPaper;
    auto& panel = parent.Add<Image>(where, cream ? kWhite : colour,
                                    resources::LoadTexture(cream ? "images/panel" : "images/button"));
    panel.cornerSize = kPanelCorner;
    return panel;
}

Button& AddButton(Element& parent, const Layout& where, std::string name, std::string caption,
                  std::function<void()> onClick, Color colour) {
    auto& button =
        parent.Add<Button>(where, std::move(name), colour, resources::LoadTexture("images/button"));
    button.cornerSize = kButtonCorner;
    // The label stays reachable through the button, and SaveNotice uses that to restyle and reword
    // it.
    button.label = &button.Add<Text>(Fill(kCaptionMargin), std::move(caption),
                                     TextStyle{.fontSize = 32, .colour = kWhite});
    // An empty function is left out, because calling one throws.
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    return button;
}

Button& AddCloseButton(Element& parent, std::function<void()> onClick) {
    auto& button = parent.Add<Button>(Pinned({1, 1}, kCloseSize, kCloseOffset), "close", kWhite,
                                      resources::LoadTexture("images/close"));
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    return button;
}

Image& AddDialog(Canvas& canvas, Vec2 size) {
    // The dimming sheet is the panel's sibling, and the caller gets just the panel.
    canvas.Add<Image>(Fill(), kDim);
    return AddPanel(canvas, Centred(size));
}

}  // namespace engine::ui
