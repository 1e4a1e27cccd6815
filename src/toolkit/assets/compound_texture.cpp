#include "toolkit/assets/compound_texture.h"

#include "toolkit/assets/description.h"

void CompoundTexture::OnEnable() {
    if (!loadFromResources) return;
    _x2 = false;
    material = Nui::LoadPlain(engine::resources::LoadMaterial, materialResource);
    textAsset = Nui::LoadPlain(engine::resources::LoadText, textAssetResource);
}

void CompoundTexture::OnDisable() {
    if (!loadFromResources) return;
    material.reset();
    textAsset.reset();
}

void CompoundTexture::refresh() {
    OnDisable();
    OnEnable();
}

void CompoundTexture::EnableFromResources() {
    loadFromResources = true;
    materialResource = textAssetResource = name();
    OnEnable();
    if (!material || !textAsset)
        engine::LogError("The picture or the description of '{}' is missing", name());
}

std::shared_ptr<TextureAtlasAsset> TextureAtlasAsset::Load(std::string name) {
    auto asset = std::make_shared<TextureAtlasAsset>(std::move(name));
    asset->EnableFromResources();
    return asset;
}

void TextureAtlasAsset::OnEnable() {
    CompoundTexture::OnEnable();
    if (material && textAsset) _textureAtlas = Nui::BuildDescription<TextureAtlas>(*textAsset);
}

void TextureAtlasAsset::OnDisable() {
    _textureAtlas.reset();
    CompoundTexture::OnDisable();
}

std::shared_ptr<FontSheetAsset> FontSheetAsset::Load(std::string name) {
    auto asset = std::make_shared<FontSheetAsset>(std::move(name));
    asset->EnableFromResources();
    return asset;
}

void FontSheetAsset::OnEnable() {
    CompoundTexture::OnEnable();
    if (material && textAsset) _fontSheet = Nui::BuildDescription<FontSheet>(*textAsset);
}

void FontSheetAsset::OnDisable() {
    _fontSheet.reset();
    CompoundTexture::OnDisable();
}
