// Atlases and fonts outside any layer: assets whose resources may have a variant for the device's language
// ("NAME-English" before "NAME"), and components that build theirs when they are created.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "toolkit/assets/font_sheet.h"
#include "toolkit/assets/texture_atlas.h"
#include "toolkit/nui_component.h"

class NuiAssetObject : public engine::Asset {
public:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
};

class NuiCompositeTextureAsset : public NuiAssetObject {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<engine::Material> m_Material;
    std::shared_ptr<engine::TextAsset> m_TextAsset;
    bool m_LoadFromResources = false;
    std::string m_MaterialResource;
    std::string m_TextAssetResource;

protected:
    NuiCompositeTextureAsset() = default;
};

class NuiTextureAtlasAsset : public NuiCompositeTextureAsset {
public:
    void OnEnable() override;
    void OnDisable() override;
    const TextureAtlas* textureAtlas() const { return m_TextureAtlas.get(); }

private:
    std::unique_ptr<TextureAtlas> m_TextureAtlas;
};

class NuiFontSheetAsset : public NuiCompositeTextureAsset {
public:
    void OnEnable() override;
    void OnDisable() override;
    const FontSheet* fontSheet() const { return m_FontSheet.get(); }

private:
    std::unique_ptr<FontSheet> m_FontSheet;
};

class NuiCompositeTexture : public NuiComponent {
public:
    NuiCompositeTexture(std::shared_ptr<engine::Texture> texture, std::shared_ptr<engine::TextAsset> text)
        : m_Texture(std::move(texture)), m_TextAsset(std::move(text)) {}

    std::shared_ptr<engine::Texture> m_Texture;
    std::shared_ptr<engine::TextAsset> m_TextAsset;

protected:
    void OnCreate() override = 0;
};

class NuiTextureAtlas : public NuiCompositeTexture {
public:
    using NuiCompositeTexture::NuiCompositeTexture;
    const TextureAtlas* textureAtlas() const { return m_TextureAtlas.get(); }

protected:
    void OnCreate() override;

private:
    std::unique_ptr<TextureAtlas> m_TextureAtlas;
};

class NuiFontSheet : public NuiCompositeTexture {
public:
    using NuiCompositeTexture::NuiCompositeTexture;
    const FontSheet* fontSheet() const { return m_FontSheet.get(); }

protected:
    void OnCreate() override;

private:
    std::unique_ptr<FontSheet> m_FontSheet;
};
