/*
 * Turns the public fields into the four corners of the node's mesh. Setters store a field and
 * rewrite only the mesh attribute that depends on it. The drawer is looked up in Initialise, which
 * the first Update runs before putting the component to sleep; until then a setter only stores its
 * value, and that step writes them all.
 */
#include "toolkit/drawing/vk_sprite.h"

#include <algorithm>

namespace {

// Leaves an unchanged mesh alone, since editing one costs a redraw.
template <typename T>
void Write(engine::MeshDrawer* drawer, std::vector<T> engine::Mesh::*attribute,
           const std::array<T, 4>& corners) {
    if (!drawer || std::ranges::equal(drawer->mesh().*attribute, corners)) return;
    (drawer->EditMesh().*attribute).assign(corners.begin(), corners.end());
}

}  // namespace

VkSprite* VkSprite::CreateTemplate(std::string name, engine::Node* parent, engine::DrawLayer layer,
                                   std::shared_ptr<engine::Material> material) {
    // A clone copies the inactive state too, so it shows nothing until SetActive(true).
    engine::Node& node = engine::Node::Create(std::move(name), parent, false);
    node.Add<engine::MeshDrawer>(layer, std::move(material));
    return &node.Add<VkSprite>();
}

VkSprite* VkSprite::Clone(std::string name) const {
    engine::Node& clone = node().Clone();
    clone.SetName(std::move(name));
    return clone.Get<VkSprite>();
}

// drawer_ is not copied: it stays null until the copy's own Initialise finds the drawer on the
// clone's node, so early setter calls cannot reach the original's mesh.
void VkSprite::CopyTo(engine::Node& clone) const {
    VkSprite& copy = clone.Add<VkSprite>();
    copy.origin = origin;
    copy.size = size;
    copy.minUV = minUV;
    copy.maxUV = maxUV;
    copy.color = color;
}

// Steps once, late in its first frame, so that it shows whatever that frame gave it.
void VkSprite::Update() {
    Initialise();
    SetSleeping(true);
}

void VkSprite::Initialise() {
    drawer_ = node().Get<engine::MeshDrawer>();
    UpdateMesh();
    // Two triangles that share the diagonal from top left (0) to bottom right (2). This bypasses
    // Write, so every Initialise edits the mesh.
    drawer_->EditMesh().indices = {0, 1, 2, 0, 2, 3};
}

void VkSprite::Reset() {
    origin = minUV = Vec2(0);
    size = maxUV = Vec2(1);
    color = engine::kWhite;
    Initialise();
}

void VkSprite::UpdateMesh() {
    UpdateMeshVertices();
    UpdateMeshUVs();
    UpdateMeshColors();
}

// Unlike a batched sprite's, the corners run clockwise from the top left.
void VkSprite::UpdateMeshVertices() {
    // With size (2, 1) and origin (0.5, 0), x runs from -1.5 to 0.5 and y from -0.5 to 0.5.
    const Vec2 min = -size / 2.f - origin;
    const Vec2 max = size / 2.f - origin;
    Write(drawer_, &engine::Mesh::positions,
          {Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0), Vec3(min, 0)});
}

void VkSprite::UpdateMeshUVs() {
    Write(drawer_, &engine::Mesh::uvs, {Vec2(minUV.x, maxUV.y), maxUV, Vec2(maxUV.x, minUV.y), minUV});
}

void VkSprite::UpdateMeshColors() {
    Write(drawer_, &engine::Mesh::colours, {color, color, color, color});
}

void VkSprite::SetFrame(const TextureAtlas::SubTexture& frame) {
    SetUVs(frame.uvMin, frame.uvMax);
    SetSize(frame.size());
}

void VkSprite::SetGlyph(const FontSheet::Char& glyph) {
    SetUVs(glyph.uvMin, glyph.uvMax);
    SetSize({glyph.width, glyph.height});
}

void VkSprite::SetUVs(Vec2 min, Vec2 max) {
    minUV = min;
    maxUV = max;
    UpdateMeshUVs();
}

void VkSprite::SetSize(Vec2 newSize) {
    size = newSize;
    UpdateMeshVertices();
}

void VkSprite::SetColour(Color colour) {
    color = colour;
    UpdateMeshColors();
}

void VkSprite::SetLocalPosition(Vec3 position) {
    node().SetLocalPosition(position);
}

void VkSprite::SetLocalScale(float x, float y) {
    node().SetLocalScale({x, y, 1});
}

void VkSprite::MakeDepthMask() {
    // Asks the node, not drawer_, so that it also works before the first frame.
    node().Get<engine::MeshDrawer>()->SetMaterial(
        std::make_shared<engine::Material>(nullptr, engine::Blend::DepthMask));
}
