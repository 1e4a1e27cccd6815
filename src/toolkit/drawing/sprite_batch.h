// Draws its sprites as one mesh with one material, in list order.
//
// The mesh holds the shown sprites only, so hidden ones cost nothing to draw. A refresh patches the sprites
// that changed, rebuilds when the set of shown sprites changed, and otherwise leaves the mesh (and with it
// the screen) alone. The batch sleeps between refreshes.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_drawer.h"
#include "toolkit/drawing/sprite.h"

class SpriteBatch : public engine::Component {
public:
    explicit SpriteBatch(engine::DrawLayer layer = {})
        : Component(engine::StepPhase::Batches), m_Layer(layer) {}

    // The batch owns the sprite.
    SPRITE* CreateSprite(const Nui::Quad& positions, const Nui::Quad& uvs, Color colour, float depth,
                         int priority = SPRITE::DefaultPriority, bool hidden = false);
    void DestroySprite(const SPRITE& sprite);
    // Asks for this frame's changes to be written to the mesh.
    void RefreshRequired();

    const std::shared_ptr<engine::Material>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<engine::Material> material);
    bool sortingEnabled() const { return m_SortingEnabled; }
    void SetSortingEnabled(bool enabled) { m_SortingEnabled = enabled; }

    const engine::MeshDrawer& drawer() const { return *m_Drawer; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class SPRITE;

    bool ShownSetChanged() const;
    void RebuildMesh();
    void PatchMesh();

    engine::DrawLayer m_Layer;
    std::shared_ptr<engine::Material> m_Material;
    engine::MeshDrawer* m_Drawer = nullptr;
    std::vector<std::unique_ptr<SPRITE>> m_Sprites;
    std::vector<SPRITE*> m_DirtySprites;
    bool m_SortingEnabled = true;
    bool m_SortRequired = false;
    bool m_RefreshRequired = false;
    bool m_RebuildMesh = false;
};

// Ways to make a shown sprite from rectangles. Without a colour it is white; without texture coordinates it
// shows the whole texture.
namespace SpriteBatchExtensions {

SPRITE* CreateSprite(SpriteBatch& batch, const Nui::Quad& positions, const Nui::Quad& uvs, Color colour,
                     float depth, int priority);
SPRITE* CreateSprite(SpriteBatch& batch, const Nui::Quad& positions, Rect uvs, Color colour, float depth,
                     int priority);
SPRITE* CreateSprite(SpriteBatch& batch, Rect rect, Rect uvs, Color colour, float depth, int priority);
SPRITE* CreateSprite(SpriteBatch& batch, const Nui::Quad& positions, Vec2 minUV, Vec2 maxUV, Color colour,
                     float depth, int priority);
SPRITE* CreateSprite(SpriteBatch& batch, Rect rect, Rect uvs, float depth, int priority);
SPRITE* CreateSprite(SpriteBatch& batch, Rect rect, Vec2 minUV, Vec2 maxUV, float depth, int priority);
SPRITE* CreateSprite(SpriteBatch& batch, Vec2 centre, Vec2 size, Rect uvs, float depth, int priority);
SPRITE* CreateSprite(SpriteBatch& batch, Vec2 centre, Vec2 size, Vec2 minUV, Vec2 maxUV, float depth,
                     int priority);
SPRITE* CreateSprite(SpriteBatch& batch, Rect rect, float depth, int priority);
SPRITE* CreateSprite(SpriteBatch& batch, Vec2 centre, Vec2 size, float depth, int priority);

}  // namespace SpriteBatchExtensions
