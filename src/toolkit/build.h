// How screens make their controls: one control, one statement.
//
//     const Nui::Builder ui{.art = blendLayer, .font = fontLayer, .parent = page, .depth = 5};
//     box = ui.Picture({.id = "box", .at = {0, -68}, .frame = "PopupBox.png", .scale = {2, 3}});
//     okay = ui.Button({.id = "okay", .frame = "Button_A.png", .downColour = Nui::kPaleGrey, .onTap = Ok});
//     label = ui.Under(okay).Text({.id = "label", .at = {0, 28}, .text = "Okay", .scale = 0.55f});
//
// Whatever a statement leaves out comes from the builder, or is the control's own default. C++ wants the
// fields in their declared order, which is the same for every kind:
//
//     id, layer, parent, at, CONTENT (frames or text), size or width, scale, rotation, COLOURS, depth,
//     anchors, THE KIND'S OWN SETTINGS, hidden, HANDLERS
//
// Controls of one layer draw in the order they were made. For a child that must lie behind its parent, make
// it first and call SetParent afterwards.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ranges>

#include "toolkit/controls/nui_button.h"
#include "toolkit/controls/nui_container.h"
#include "toolkit/controls/nui_flowing_text.h"
#include "toolkit/controls/nui_picture.h"
#include "toolkit/controls/nui_slider.h"
#include "toolkit/controls/nui_text.h"
#include "toolkit/controls/nui_touch_area.h"
#include "toolkit/drawing/nui_control_renderer.h"
#include "toolkit/drawing/sprite_example.h"

namespace Nui {

// The usual tints of a pressed button.
inline constexpr Color kPaleGrey = Color::FromBytes(224, 224, 224);
inline constexpr Color kMidGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kFadedWhite{1, 1, 1, 0.75f};

// One factor for both axes, or one for each.
struct Scale {
    Scale(float both) : factors(both) {}
    Scale(float x, float y) : factors(x, y) {}
    Scale(Vec2 each) : factors(each) {}
    Vec2 factors;
};

// A colour that may be left out.
struct Tint {
    Tint() = default;
    Tint(Color colour) : given(colour) {}
    Tint(float red, float green, float blue, float alpha = 1) : Tint(Color(red, green, blue, alpha)) {}
    std::optional<Color> given;
};

// A braced list of names, or any array or vector of them. It refers to the names and does not copy them.
struct FrameNames {
    FrameNames() = default;
    FrameNames(std::initializer_list<std::string_view> list) : names(list) {}
    template <std::ranges::range Names>
    FrameNames(const Names& list) : names(std::begin(list), std::end(list)) {}
    std::vector<std::string_view> names;
};

// A handler that takes the touch, or nothing.
struct TouchHandler {
    TouchHandler() = default;
    template <std::invocable Call>
    TouchHandler(Call handler) : call([handler](const CustomTouch&) { handler(); }) {}
    template <std::invocable<const CustomTouch&> Call>
    TouchHandler(Call handler) : call(std::move(handler)) {}
    std::function<void(const CustomTouch&)> call;
};

struct ContainerOptions {
    std::string_view id;
    NuiBaseControl* parent = nullptr;
    Vec2 at{0};
    bool hidden = false;
};

struct PictureOptions {
    std::string_view id;
    NuiControlRenderer* layer = nullptr;
    NuiBaseControl* parent = nullptr;
    Vec2 at{0};
    // Left out, the picture shows the layer's whole texture and needs a size.
    std::optional<std::string_view> frame;
    Vec2 size{0};
    Scale scale = 1;
    float rotation = 0;
    Color colour = engine::kWhite;
    std::optional<float> depth;
    HorizontalAnchor anchor = HorizontalAnchor::Centre;
    VerticalAnchor verticalAnchor = VerticalAnchor::Centre;
    bool hidden = false;
};

struct MultiPictureOptions {
    std::string_view id;
    NuiControlRenderer* layer = nullptr;
    NuiBaseControl* parent = nullptr;
    Vec2 at{0};
    FrameNames frames;
    int index = 0;
    Scale scale = 1;
    float rotation = 0;
    Color colour = engine::kWhite;
    std::optional<float> depth;
    HorizontalAnchor anchor = HorizontalAnchor::Centre;
    VerticalAnchor verticalAnchor = VerticalAnchor::Centre;
    bool hidden = false;
};

struct ButtonOptions {
    std::string_view id;
    NuiControlRenderer* layer = nullptr;
    NuiBaseControl* parent = nullptr;
    Vec2 at{0};
    // Also the down and locked frames, where those are left out.
    std::string_view frame;
    std::optional<std::string_view> downFrame;
    std::optional<std::string_view> lockedFrame;
    Scale scale = 1;
    float rotation = 0;
    Color upColour = engine::kWhite;
    Tint downColour;
    Color lockedColour = engine::kWhite;
    std::optional<float> depth;
    HorizontalAnchor anchor = HorizontalAnchor::Centre;
    TouchOffset upTouchOffset;
    TouchOffset downTouchOffset;
    bool hidden = false;
    TouchHandler onBegan;
    TouchHandler onActive;
    TouchHandler onAborted;
    // The button's onTouchEnded.
    TouchHandler onTap;
};

struct TextOptions {
    std::string_view id;
    NuiControlRenderer* layer = nullptr;
    NuiBaseControl* parent = nullptr;
    Vec2 at{0};
    std::string_view text;
    Scale scale = 1;
    float rotation = 0;
    Tint colour;
    std::optional<float> depth;
    HorizontalAnchor anchor = HorizontalAnchor::Centre;
    float spacing = 0;
    bool hidden = false;
};

struct FlowingTextOptions {
    std::string_view id;
    NuiControlRenderer* layer = nullptr;
    NuiBaseControl* parent = nullptr;
    Vec2 at{0};
    std::string_view text;
    float width = 0;
    Scale scale = 1;
    float rotation = 0;
    Tint colour;
    std::optional<float> depth;
    HorizontalAnchor anchor = HorizontalAnchor::Centre;
    Alignment alignment = Alignment::Centered;
    float lineSpacing = 1;
    bool hidden = false;
};

struct TouchAreaOptions {
    std::string_view id;
    NuiControlRenderer* layer = nullptr;
    NuiBaseControl* parent = nullptr;
    Vec2 at{0};
    Vec2 size{0};
    bool hidden = false;
    TouchHandler onBegan;
    TouchHandler onMoved;
    TouchHandler onNotMoved;
    TouchHandler onAborted;
    TouchHandler onEnded;
};

struct SliderOptions {
    std::string_view id;
    NuiControlRenderer* layer = nullptr;
    NuiBaseControl* parent = nullptr;
    Vec2 at{0};
    std::string_view frame;
    float length = 0;
    Tint downColour;
    std::optional<float> depth;
    Orientation orientation = Orientation::Horizontal;
    TouchOffset touchOffset;
    // The starting value does not reach onChanged.
    float value = 0.5f;
    bool hidden = false;
    std::function<void(float value)> onChanged;
};

// The settings that a group of controls shares.
struct Builder {
    // The layer of pictures, buttons, sliders and touch areas, and that of texts.
    NuiControlRenderer* art = nullptr;
    NuiControlRenderer* font = nullptr;
    NuiBaseControl* parent = nullptr;
    float depth = 0;
    Color textColour = engine::kWhite;
    Color downColour = engine::kWhite;
    // Runs ahead of every button's onTap: the place for the haptic.
    void (*beforeTap)() = nullptr;

    // The same builder with one setting changed.
    Builder Under(NuiBaseControl* newParent) const;
    Builder AtDepth(float newDepth) const;
    // Without a font layer, texts stay on the one they had.
    Builder On(NuiControlRenderer* artLayer, NuiControlRenderer* fontLayer = nullptr) const;

    NuiContainer* Container(const ContainerOptions& options) const;
    NuiPicture* Picture(const PictureOptions& options) const;
    NuiMultiPicture* MultiPicture(const MultiPictureOptions& options) const;
    NuiButton* Button(const ButtonOptions& options) const;
    NuiText* Text(const TextOptions& options) const;
    NuiFlowingText* FlowingText(const FlowingTextOptions& options) const;
    NuiTouchArea* TouchArea(const TouchAreaOptions& options) const;
    NuiSlider* Slider(const SliderOptions& options) const;
};

struct SpriteOptions {
    std::string_view name;
    Vec3 at{0};
    // Left out, the frame and the colour are the template's. Frames come from NuiControlRenderer::Frame.
    std::optional<TextureAtlas::SubTexture> frame;
    Scale scale = 1;
    Tint colour;
    bool active = false;
};

// A standalone sprite beside one of SpriteExample's templates.
VkSprite* CloneSprite(const VkSprite* original, const SpriteOptions& options);

// Shows or hides several controls, each without its children.
void SetHidden(std::initializer_list<NuiBaseControl*> controls, bool hidden);
void SetHiddenRecursive(std::initializer_list<NuiBaseControl*> controls, bool hidden);

}  // namespace Nui
