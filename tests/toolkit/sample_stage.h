// A small scene for the toolkit's tests and benchmarks: one camera whose units are the pixels of a 768 x 1024
// screen, a picture layer and a text layer.
//
// Frames: "red" 64 x 32, "green" 80 x 40, "blue" 40 x 40. Every glyph is a white block, 8 x 20 with an
// advance of 10, that hangs 5 below the top of a line 40 high.
#pragma once

#include <fmt/core.h>

#include "toolkit/build.h"
#include "toolkit/drawing/sprite_batch.h"

struct SampleStage {
    SampleStage() { TouchBox::SetOrthoSize({768, 1024}); }

    static std::shared_ptr<TextureAtlasAsset> MakeAtlas() {
        constexpr int kWidth = 512;
        constexpr int kHeight = 64;
        engine::Image image{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 4)};
        for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
            image.pixels[pixel * 4 + pixel % kWidth / 128] = 255;
            image.pixels[pixel * 4 + 3] = 255;
        }
        return Enabled<TextureAtlasAsset>(std::make_shared<engine::Texture>("colours", std::move(image)), R"({
            "frames": {"red":   {"frame": {"x": 16,  "y": 8, "w": 64, "h": 32}},
                       "green": {"frame": {"x": 144, "y": 8, "w": 80, "h": 40}},
                       "blue":  {"frame": {"x": 272, "y": 8, "w": 40, "h": 40}}},
            "meta": {"size": {"w": 512, "h": 64}}})");
    }

    static std::shared_ptr<FontSheetAsset> MakeFont() {
        std::string descriptor = "common lineHeight=40 scaleW=1024 scaleH=32\nchar id=32 xadvance=10\n";
        for (int code = '!'; code <= '~'; ++code) {
            descriptor += fmt::format("char id={} x={} width=8 height=20 xoffset=1 yoffset=5 xadvance=10\n",
                                      code, code * 8);
        }
        return Enabled<FontSheetAsset>(nullptr, descriptor);
    }

    template <typename Asset>
    static std::shared_ptr<Asset> Enabled(std::shared_ptr<engine::Texture> texture, std::string description) {
        auto asset = std::make_shared<Asset>();
        asset->material = std::make_shared<engine::Material>(std::move(texture));
        asset->textAsset = std::make_shared<engine::TextAsset>("sample", std::move(description));
        asset->OnEnable();
        return asset;
    }

    static Vec2 Pixel(float x, float y) { return {x + 384, y + 512}; }

    CustomInput& input = engine::Node::Create("input").Add<CustomInput>();
    NuiCamera* camera = NuiCamera::Create("camera", 512);
    NuiControlRenderer* art = NuiControlRenderer::Create("art", {.camera = camera, .texture = MakeAtlas()});
    NuiControlRenderer* font =
        NuiControlRenderer::Create("font", {.camera = camera, .order = 1, .texture = MakeFont()});
    NuiRoot* root = NuiRoot::Create("root", nullptr);
    Nui::Builder ui{.art = art, .font = font, .parent = root};
};
