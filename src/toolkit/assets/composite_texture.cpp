#include "toolkit/assets/composite_texture.h"

#include "engine/application.h"
#include "toolkit/assets/description.h"

namespace {

template <typename T>
std::shared_ptr<T> LoadForLanguage(std::shared_ptr<T> (*load)(const std::string&), const std::string& name) {
    std::shared_ptr<T> translated =
        Nui::LoadPlain(load, fmt::format("{0}-{1}", name, engine::device::LanguageName()));
    return translated ? translated : Nui::LoadPlain(load, name);
}

}  // namespace

void NuiCompositeTextureAsset::OnEnable() {
    if (!m_LoadFromResources) return;
    m_Material = LoadForLanguage(engine::resources::LoadMaterial, m_MaterialResource);
    m_TextAsset = LoadForLanguage(engine::resources::LoadText, m_TextAssetResource);
}

void NuiCompositeTextureAsset::OnDisable() {
    if (!m_LoadFromResources) return;
    m_Material.reset();
    m_TextAsset.reset();
}

void NuiTextureAtlasAsset::OnEnable() {
    NuiCompositeTextureAsset::OnEnable();
    if (m_Material && m_TextAsset) m_TextureAtlas = Nui::BuildDescription<TextureAtlas>(*m_TextAsset);
}

void NuiTextureAtlasAsset::OnDisable() {
    m_TextureAtlas.reset();
    NuiCompositeTextureAsset::OnDisable();
}

void NuiFontSheetAsset::OnEnable() {
    NuiCompositeTextureAsset::OnEnable();
    if (m_Material && m_TextAsset) m_FontSheet = Nui::BuildDescription<FontSheet>(*m_TextAsset);
}

void NuiFontSheetAsset::OnDisable() {
    m_FontSheet.reset();
    NuiCompositeTextureAsset::OnDisable();
}

void NuiTextureAtlas::OnCreate() {
    if (m_TextAsset) m_TextureAtlas = Nui::BuildDescription<TextureAtlas>(*m_TextAsset);
}

void NuiFontSheet::OnCreate() {
    if (m_TextAsset) m_FontSheet = Nui::BuildDescription<FontSheet>(*m_TextAsset);
}
