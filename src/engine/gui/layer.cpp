// Joins Dear ImGui to the engine: our input goes in, and its draw lists come out as overlay triangles.
#include <algorithm>
#include <array>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/gui/internal.h"
#include "engine/input.h"
#include "engine/log.h"

namespace engine::gui {

using namespace internal;

namespace {

// Text is scaled down from the next larger of these.
constexpr std::array kFontSizes = {10.f, 12.f, 14.f, 17.f, 20.f, 28.f, 56.f};
// Inclusive pairs of first and last character, ended by a zero. The atlas keeps this pointer
// rather than a copy until it is built, so the array must outlive the loop that adds the fonts.
constexpr ImWchar kGlyphRanges[] = {0x20, 0xFF, 0x2013, 0x2026, 0};

constexpr std::pair<Key, ImGuiKey> kKeys[] = {{Key::Backspace, ImGuiKey_Backspace},
                                              {Key::Delete, ImGuiKey_Delete},
                                              {Key::Enter, ImGuiKey_Enter},
                                              {Key::Left, ImGuiKey_LeftArrow},
                                              {Key::Right, ImGuiKey_RightArrow}};

// Falls back on the library's built-in font when ours is not among the assets.
std::shared_ptr<Texture> BakeFonts(ImFontAtlas& atlas) {
    const std::string path = AssetsFolder() + "/fonts/developer.ttf";
    // One font goes in per size, in this order, because FontFor uses a position in kFontSizes as
    // the index into the atlas.
    for (const float size : kFontSizes) {
        ImFontConfig config;
        config.SizePixels = size;
        config.OversampleH = 2;
        if (FileExists(path)) {
            atlas.AddFontFromFileTTF(path.c_str(), size, &config, kGlyphRanges);
        } else {
            atlas.AddFontDefault(&config);
        }
    }
    Image image;
    unsigned char* pixels = nullptr;
    // Builds the atlas on this first request. The pixels still belong to the atlas, so they are
    // copied before ClearTexData frees them.
    atlas.GetTexDataAsRGBA32(&pixels, &image.width, &image.height);
    image.pixels.assign(pixels, pixels + image.width * image.height * 4);
    atlas.ClearTexData();
    auto texture = std::make_shared<Texture>("developer font", std::move(image));
    // Submit gets this bare pointer back from GetTexID, so the owner returned here must be held
    // for as long as the context draws text.
    atlas.SetTexID(texture.get());
    return texture;
}

void SetLook(ImGuiStyle& style) {
    // With no padding or spacing from the library, neighbouring cells touch, and gaps come from
    // what elements leave inside their cells.
    style.WindowPadding = style.ItemSpacing = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameBorderSize = 1;
    style.FrameRounding = style.ScrollbarRounding = 4;
    // Keeps BeginDisabled from fading anything, since ButtonFill and TextColor already give
    // disabled elements their look.
    style.DisabledAlpha = 1;
    style.GrabMinSize = 32;
    style.Colors[ImGuiCol_ChildBg] = {0, 0, 0, 0.3f};
    style.Colors[ImGuiCol_FrameBg] = {0.02f, 0.03f, 0.05f, 1};
}

void FeedInput(ImGuiIO& io) {
    const auto height = static_cast<float>(screen::Height());
    io.DisplaySize = {static_cast<float>(screen::Width()), height};
    // The library needs a time step above zero.
    io.DeltaTime = std::max(UnscaledDeltaTime(), 0.001f);

    // Without a touch the button is up but the position stays. A touch that ends still moves the
    // position, so the release counts where the finger left.
    io.MouseDown[0] = false;
    if (const auto touches = input::RawTouches(); !touches.empty()) {
        const Touch& touch = touches.front();
        io.MousePos = {touch.position.x, height - touch.position.y};
        io.MouseDown[0] = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        // The release then happens far outside every item, so a cancelled touch taps nothing.
        if (touch.phase == TouchPhase::Canceled) io.MousePos = {-FLT_MAX, -FLT_MAX};
    }
    for (const auto& [ours, theirs] : kKeys) io.KeysDown[theirs] = input::KeyPressed(ours);
    io.AddInputCharactersUTF8(std::string(input::TypedText()).c_str());
}

// The library counts y down from the top and the overlay counts it up from the bottom: at a height
// of 800, y 100 becomes 700.
OverlayVertex Convert(const ImDrawVert& vertex, float height) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {{vertex.pos.x, height - vertex.pos.y},
            {vertex.uv.x, 1 - vertex.uv.y},
            {color.x, color.y, color.z, color.w}};
}

}  // namespace

// Owns one library context with its font texture, so layers do not mix their scrolling or focus.
// Submit reads the draw data of the current context and must therefore follow RunPass of the same
// Backend.
class Layer::Backend {
public:
    Backend() {
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Lets a draw list outgrow the reach of a 16-bit index; Submit adds each command's
        // VtxOffset in return.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        for (const auto& [ours, theirs] : kKeys) io.KeyMap[theirs] = theirs;
        font_ = BakeFonts(*io.Fonts);
        SetLook(ImGui::GetStyle());
    }
    ~Backend() { ImGui::DestroyContext(context_); }

    void RunPass(const std::function<void()>& draw) {
        ImGui::SetCurrentContext(context_);
        // Skin, tint, ids and recorded elements start afresh, so nothing that a page or another
        // layer set carries over into this pass.
        state = {};
        FeedInput(ImGui::GetIO());
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("screen", nullptr, kFixedWindow);
        Guarded(draw);
        ImGui::End();
        ImGui::Render();
        // Draw commands hold only bare texture pointers. The owners stay here until the next pass
        // replaces them, which is after Submit has used them.
        textures_ = std::move(state.textures);
    }

    void Submit(Painter& painter) {
        const ImDrawData& data = *ImGui::GetDrawData();
        const float height = data.DisplaySize.y;
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
            for (const ImDrawCmd& command : list->CmdBuffer) {
                vertices_.clear();
                for (const ImDrawIdx index :
                     std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                    vertices_.push_back(Convert(list->VtxBuffer.Data[command.VtxOffset + index], height));
                }
                const ImVec4& clip = command.ClipRect;
                // ClipRect holds left, top, right and bottom. At a height of 800, {10, 100, 210,
                // 300} becomes a corner at 10, 500 and a size of 200 by 200.
                painter.clip = Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y};
                painter.Triangles(vertices_, static_cast<const Texture*>(command.GetTexID()));
            }
        }
        painter.clip.reset();
    }

private:
    ImGuiContext* context_ = ImGui::CreateContext();
    std::shared_ptr<Texture> font_;
    std::vector<std::shared_ptr<Texture>> textures_;  // a page may drop a picture that it has just drawn
    std::vector<OverlayVertex> vertices_;
};

ImFont* internal::FontFor(float pixels) {
    // Leaving the last size out of the search makes it the answer for anything larger: 15 gives
    // the font of 17, and 80 gives that of 56.
    const auto size = std::lower_bound(kFontSizes.begin(), kFontSizes.end() - 1, pixels);
    return ImGui::GetIO().Fonts->Fonts[static_cast<int>(size - kFontSizes.begin())];
}

Layer::Layer(int order, std::function<bool()> isShown, std::function<void()> draw)
    : Overlay(order), isShown_(std::move(isShown)), draw_(std::move(draw)) {}

Layer::~Layer() = default;

void Layer::Paint(Painter& painter) {
    if (!isShown_()) return;
    if (!backend_) backend_ = std::make_unique<Backend>();
    backend_->RunPass(draw_);
    backend_->Submit(painter);
}

}  // namespace engine::gui
