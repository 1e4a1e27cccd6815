/*
 * Ties a sprite batch to a camera, a material and an atlas or font. The constructor only stores
 * the setup; OnCreate resets the node, adds the batch, gives it a material and measures the view.
 * Lookups go to the compound texture each time they are called.
 */
#include "toolkit/drawing/nui_control_renderer.h"

#include "engine/log.h"
#include "engine/node.h"
#include "toolkit/drawing/sprite_batch.h"
#include "toolkit/touch/nui_helper.h"

NuiControlRenderer* NuiControlRenderer::Create(std::string name, Setup setup) {
    return &engine::Node::Create(std::move(name)).Add<NuiControlRenderer>(std::move(setup));
}

NuiControlRenderer::NuiControlRenderer(Setup setup)
    : compoundTexture(std::move(setup.texture)),
      m_CustomMaterial(std::move(setup.customMaterial)),
      m_RenderingCamera(setup.camera),
      m_PrimaryCamera(setup.primaryCamera),
      m_Order(setup.order) {}

void NuiControlRenderer::OnCreate() {
    node().SetLocalPosition(Vec3(0));
    node().SetLocalRotation({});
    node().SetLocalScale(Vec3(1));
    // The setup needs a camera even where a primary camera gives the view's size, because it is
    // dereferenced here. The batch must exist before SetMaterial, which hands over to it.
    m_SpriteBatch = &node().Add<SpriteBatch>(engine::DrawLayer{&m_RenderingCamera->camera(), m_Order});
    m_SpriteBatch->SetSortingEnabled(false);
    // A custom material wins over the texture's. With neither, the batch is given none here.
    if (m_CustomMaterial) {
        SetMaterial(m_CustomMaterial);
    } else if (compoundTexture) {
        SetMaterial(compoundTexture->material);
    }
    CalculateOrthoSizes();
}

void NuiControlRenderer::CalculateOrthoSizes() {
    m_OrthoSize = NuiHelper::OrthoSize(*this);
    m_HalfOrthoSize = m_OrthoSize * 0.5f;
}

const std::shared_ptr<engine::Material>& NuiControlRenderer::material() const {
    return m_SpriteBatch->material();
}

void NuiControlRenderer::SetMaterial(std::shared_ptr<engine::Material> material) {
    m_SpriteBatch->SetMaterial(std::move(material));
}

const TextureAtlas* NuiControlRenderer::textureAtlas() const {
    return compoundTexture ? compoundTexture->theTextureAtlas() : nullptr;
}

const FontSheet* NuiControlRenderer::fontSheet() const {
    return compoundTexture ? compoundTexture->theFontSheet() : nullptr;
}

// A layer without an atlas takes the same path as an unknown name: an error and the empty frame.
// That frame is static, so the returned reference stays valid.
const TextureAtlas::SubTexture& NuiControlRenderer::Frame(std::string_view name) const {
    const TextureAtlas* atlas = textureAtlas();
    if (const TextureAtlas::SubTexture* found = atlas ? atlas->GetSubTexture(name) : nullptr) return *found;
    engine::LogError("The atlas of layer '{}' has no frame '{}'", node().name(), name);
    static const TextureAtlas::SubTexture kMissing;
    return kMissing;
}
