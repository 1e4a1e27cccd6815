// A single quad that is a scene object of its own: a grid square, a map icon, a jigsaw piece. Screens clone
// one of SpriteExample's templates. Its node gives position, scale and activation; a larger z lies behind.
//
// The public fields show from the sprite's first frame; after that, a change needs the matching Update call,
// or use the setters, which do both. Rewriting unchanged values does not cause a redraw.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/render/mesh_drawer.h"
#include "toolkit/assets/font_sheet.h"
#include "toolkit/assets/texture_atlas.h"

class VkSprite : public engine::Component {
public:
    // An inactive white unit quad to clone from.
    static VkSprite* CreateTemplate(std::string name, engine::Node* parent, engine::DrawLayer layer,
                                    std::shared_ptr<engine::Material> material);

    VkSprite() : Component(engine::StepPhase::Batches) {}

    // A copy under the same parent, with the same fields, transform and activation.
    VkSprite* Clone(std::string name) const;

    // Subtracted from every corner: (0, 0) centres the quad on its node.
    Vec2 origin{0};
    Vec2 size{1};
    Vec2 minUV{0};
    Vec2 maxUV{1};
    Color color = engine::kWhite;

    void Initialise();
    void Reset();
    void UpdateMesh();
    void UpdateMeshVertices();
    void UpdateMeshUVs();
    void UpdateMeshColors();

    // These two take the size as well as the picture.
    void SetFrame(const TextureAtlas::SubTexture& frame);
    void SetGlyph(const FontSheet::Char& glyph);
    void SetUVs(Vec2 min, Vec2 max);
    void SetSize(Vec2 newSize);
    void SetColour(Color colour);

    bool active() const { return node().active(); }
    void SetActive(bool active) { node().SetActive(active); }
    Vec3 localPosition() const { return node().localPosition(); }
    void SetLocalPosition(float x, float y, float z = 0) { SetLocalPosition(Vec3(x, y, z)); }
    void SetLocalPosition(Vec3 position);
    Vec3 localScale() const { return node().localScale(); }
    void SetLocalScale(float scale) { SetLocalScale(scale, scale); }
    void SetLocalScale(float x, float y);

    // From now on the sprite draws no colour, but hides what its camera draws there later at a larger z.
    void MakeDepthMask();

protected:
    void Update() override;
    void CopyTo(engine::Node& clone) const override;

private:
    // Null until the sprite's first frame.
    engine::MeshDrawer* drawer_ = nullptr;
};
