/*
 * Builder methods resolve whatever the options leave out from the builder's own fields, create the
 * control, apply the settings peculiar to its kind, connect its handlers, and end in Place, which
 * sets the parent, visibility and transform. The methods are const and the modifiers return
 * altered copies, so one builder can serve many groups. The functions at the end stand apart: they
 * clone a sprite and set visibility in bulk.
 */
#include "toolkit/build.h"

#include <stdexcept>

namespace Nui {
namespace {

// The control's own layer wins over the builder's. Callers pass the result to Create as an
// argument, so a missing layer throws before the control exists.
NuiControlRenderer* Layer(NuiControlRenderer* given, NuiControlRenderer* fallback, std::string_view id) {
    if (!given && !fallback)
        throw std::invalid_argument("The control '" + std::string(id) + "' has no layer");
    return given ? given : fallback;
}

// Applies those of the common settings that this kind of control has.
template <typename Control, typename Options>
Control* Place(Control* control, const Builder& builder, const Options& options) {
    // A null parent in the options means the builder's. To make a parentless control from a
    // builder that has a parent, go through Under(nullptr).
    control->SetParent(options.parent ? options.parent : builder.parent);
    control->SetHidden(options.hidden);
    // Decided at compile time by the fields of the options: containers, touch areas and sliders
    // have no scale, so this block drops out for them.
    if constexpr (requires { options.scale; }) {
        control->SetScale(options.scale.factors);
        control->SetHorizontalAnchor(options.anchor);
        if (options.rotation != 0) control->SetLocalRotation(options.rotation);
    }
    if constexpr (requires { options.verticalAnchor; }) control->SetVerticalAnchor(options.verticalAnchor);
    return control;
}

template <typename Control>
void Connect(engine::Event<Control&, const CustomTouch&>& event, const TouchHandler& handler,
             void (*before)() = nullptr) {
    // Without a handler nothing is subscribed, so a button without onTap does not run beforeTap
    // either.
    if (!handler.call) return;
    // The handler and the function pointer are copied into the closure, because the options may be
    // a temporary that is gone when the touch arrives.
    event.Subscribe([call = handler.call, before](Control&, const CustomTouch& touch) {
        if (before) before();
        call(touch);
    });
}

}  // namespace

Builder Builder::Under(NuiBaseControl* newParent) const {
    Builder changed = *this;
    changed.parent = newParent;
    return changed;
}

Builder Builder::AtDepth(float newDepth) const {
    Builder changed = *this;
    changed.depth = newDepth;
    return changed;
}

// A null art layer replaces the old one, unlike a null font layer. After On(nullptr), a picture
// that names no layer throws.
Builder Builder::On(NuiControlRenderer* artLayer, NuiControlRenderer* fontLayer) const {
    Builder changed = *this;
    changed.art = artLayer;
    if (fontLayer) changed.font = fontLayer;
    return changed;
}

NuiContainer* Builder::Container(const ContainerOptions& options) const {
    return Place(NuiContainer::Create(options.id, options.at), *this, options);
}

NuiPicture* Builder::Picture(const PictureOptions& options) const {
    // An explicit depth counts even when it is zero: on a builder of depth 5, a depth of 0 gives
    // 0, and none gives 5.
    auto* picture = NuiPicture::Create(options.id, Layer(options.layer, art, options.id), options.at,
                                       options.frame, options.depth.value_or(depth));
    // Zero stands for left out, and the picture keeps the size it was created with.
    if (options.size != Vec2(0)) picture->SetSize(options.size);
    picture->SetColour(options.colour);
    return Place(picture, *this, options);
}

NuiMultiPicture* Builder::MultiPicture(const MultiPictureOptions& options) const {
    auto* picture = NuiMultiPicture::Create(options.id, Layer(options.layer, art, options.id), options.at,
                                            options.frames.names, options.depth.value_or(depth));
    picture->SetTextureIndex(options.index);
    picture->SetColour(options.colour);
    return Place(picture, *this, options);
}

NuiButton* Builder::Button(const ButtonOptions& options) const {
    // The down and locked frames fall back separately: "a.png" with only a locked frame "b.png"
    // gives a, a and b.
    auto* button =
        NuiButton::Create(options.id, Layer(options.layer, art, options.id), options.at, options.frame,
                          options.downFrame.value_or(options.frame),
                          options.lockedFrame.value_or(options.frame), options.depth.value_or(depth));
    button->SetUpColour(options.upColour);
    button->SetDownColour(options.downColour.given.value_or(downColour));
    button->SetLockedColour(options.lockedColour);
    button->SetUpTouchOffset(options.upTouchOffset);
    button->SetDownTouchOffset(options.downTouchOffset);
    Connect(button->onTouchBegan, options.onBegan);
    Connect(button->onTouchActive, options.onActive);
    Connect(button->onTouchAborted, options.onAborted);
    Connect(button->onTouchEnded, options.onTap, beforeTap);
    return Place(button, *this, options);
}

NuiText* Builder::Text(const TextOptions& options) const {
    auto* text = NuiText::Create(options.id, Layer(options.layer, font, options.id), options.text, options.at,
                                 options.scale.factors, options.colour.given.value_or(textColour),
                                 options.depth.value_or(depth));
    text->SetSpacing(options.spacing);
    return Place(text, *this, options);
}

NuiFlowingText* Builder::FlowingText(const FlowingTextOptions& options) const {
    auto* text = NuiFlowingText::Create(
        options.id, Layer(options.layer, font, options.id), options.text, options.at, options.width,
        options.scale.factors, options.colour.given.value_or(textColour), options.depth.value_or(depth));
    text->SetAlignment(options.alignment);
    text->SetLineSpacingScale(options.lineSpacing);
    return Place(text, *this, options);
}

NuiTouchArea* Builder::TouchArea(const TouchAreaOptions& options) const {
    auto* area =
        NuiTouchArea::Create(options.id, Layer(options.layer, art, options.id), options.at, options.size);
    Connect(area->onTouchBegan, options.onBegan);
    Connect(area->onTouchMoved, options.onMoved);
    Connect(area->onTouchNotMoved, options.onNotMoved);
    Connect(area->onTouchAborted, options.onAborted);
    Connect(area->onTouchEnded, options.onEnded);
    return Place(area, *this, options);
}

NuiSlider* Builder::Slider(const SliderOptions& options) const {
    auto* slider =
        NuiSlider::Create(options.id, Layer(options.layer, art, options.id), options.at, options.orientation,
                          options.length, options.frame, options.depth.value_or(depth));
    slider->SetDownColour(options.downColour.given.value_or(downColour));
    slider->SetTouchOffset(options.touchOffset);
    slider->SetCurrentValue(options.value);
    // Subscribed after SetCurrentValue, so that setting the start cannot call the handler. Calling
    // an empty std::function would throw, hence the check.
    if (options.onChanged) {
        slider->onValueChanged.Subscribe(
            [call = options.onChanged](NuiSlider& sender) { call(sender.currentValue()); });
    }
    return Place(slider, *this, options);
}

// The scale covers x and y only, and the clone is inactive unless the options say otherwise,
// whatever the original's state.
VkSprite* CloneSprite(const VkSprite* original, const SpriteOptions& options) {
    VkSprite* sprite = original->Clone(std::string(options.name));
    sprite->SetLocalPosition(options.at);
    sprite->SetLocalScale(options.scale.factors.x, options.scale.factors.y);
    if (options.frame) sprite->SetFrame(*options.frame);
    if (options.colour.given) sprite->SetColour(*options.colour.given);
    sprite->SetActive(options.active);
    return sprite;
}

void SetHidden(std::initializer_list<NuiBaseControl*> controls, bool hidden) {
    for (NuiBaseControl* control : controls) control->SetHidden(hidden);
}

// A control listed beside its own ancestor is reached twice, and the second visit finds the flag
// already set.
void SetHiddenRecursive(std::initializer_list<NuiBaseControl*> controls, bool hidden) {
    for (NuiBaseControl* control : controls) control->SetHiddenRecursive(hidden);
}

}  // namespace Nui
