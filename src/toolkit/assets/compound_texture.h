// A material together with the text that describes its texture: an atlas or a font. The description is built
// when the asset is enabled; an invalid one is a logged error and leaves the asset without it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "toolkit/assets/font_sheet.h"
#include "toolkit/assets/texture_atlas.h"

class CompoundTexture : public engine::Asset {
public:
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::TextAsset> textAsset;
    // Loads the two above by name on enabling, and drops them on disabling.
    bool loadFromResources = false;
    std::string materialResource;
    std::string textAssetResource;
    bool ignore2xResource = false;

    // On a double-resolution texture, controls are half the size of their frames.
    bool x2() const { return _x2; }
    engine::Texture* texture() const { return material ? material->texture.get() : nullptr; }

    virtual void OnEnable();
    virtual void OnDisable();
    void refresh();

    virtual const TextureAtlas* theTextureAtlas() const { return nullptr; }
    virtual const FontSheet* theFontSheet() const { return nullptr; }

protected:
    explicit CompoundTexture(std::string name) : Asset(std::move(name)) {}
    void EnableFromResources();

    bool _x2 = false;
};

class TextureAtlasAsset : public CompoundTexture {
public:
    // Reads NAME.png and NAME.json, as in Load("atlases/ui"). Load once and share between layers.
    static std::shared_ptr<TextureAtlasAsset> Load(std::string name);
    explicit TextureAtlasAsset(std::string name = {}) : CompoundTexture(std::move(name)) {}

    void OnEnable() override;
    void OnDisable() override;
    const TextureAtlas* theTextureAtlas() const override { return _textureAtlas.get(); }

private:
    std::unique_ptr<TextureAtlas> _textureAtlas;
};

class FontSheetAsset : public CompoundTexture {
public:
    // Reads NAME.png and NAME.fnt, as in Load("fonts/main"). Load once and share between layers.
    static std::shared_ptr<FontSheetAsset> Load(std::string name);
    explicit FontSheetAsset(std::string name = {}) : CompoundTexture(std::move(name)) {}

    void OnEnable() override;
    void OnDisable() override;
    const FontSheet* theFontSheet() const override { return _fontSheet.get(); }

private:
    std::unique_ptr<FontSheet> _fontSheet;
};
