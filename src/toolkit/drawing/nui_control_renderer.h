// A drawing layer: one sprite batch, one material, one atlas or font, one camera. Its sprites draw in the
// order they were made. Controls work in world space, so a layer must not hang under a node that is moved.
#pragma once

#include <memory>
#include <string>

#include "toolkit/assets/compound_texture.h"
#include "toolkit/drawing/nui_camera.h"

class SpriteBatch;

class NuiControlRenderer : public NuiComponent {
public:
    struct Setup {
        NuiCamera* camera = nullptr;
        // A camera draws its layers by ascending order.
        int order = 0;
        std::shared_ptr<CompoundTexture> texture;
        // Replaces the texture's own material.
        std::shared_ptr<engine::Material> customMaterial;
        // Gives the view's size in place of `camera`.
        engine::Camera* primaryCamera = nullptr;
    };

    static NuiControlRenderer* Create(std::string name, Setup setup);
    explicit NuiControlRenderer(Setup setup);

    SpriteBatch& spriteBatch() const { return *m_SpriteBatch; }
    const std::shared_ptr<engine::Material>& material() const;
    void SetMaterial(std::shared_ptr<engine::Material> material);

    NuiCamera* renderingCamera() const { return m_RenderingCamera; }
    engine::Camera* primaryCamera() const { return m_PrimaryCamera; }
    // The view's size when the layer was made.
    Vec2 orthoSize() const { return m_OrthoSize; }
    Vec2 halfOrthoSize() const { return m_HalfOrthoSize; }

    // Null on a layer of the other kind, and while the asset is not built.
    const TextureAtlas* textureAtlas() const;
    const FontSheet* fontSheet() const;

    // A frame of the layer's atlas. One that is missing is a logged error, and answers a frame of no size.
    const TextureAtlas::SubTexture& Frame(std::string_view name) const;

    std::shared_ptr<CompoundTexture> compoundTexture;

protected:
    void OnCreate() override;

private:
    void CalculateOrthoSizes();

    SpriteBatch* m_SpriteBatch = nullptr;
    std::shared_ptr<engine::Material> m_CustomMaterial;
    NuiCamera* m_RenderingCamera = nullptr;
    engine::Camera* m_PrimaryCamera = nullptr;
    int m_Order = 0;
    Vec2 m_OrthoSize{0};
    Vec2 m_HalfOrthoSize{0};
};
