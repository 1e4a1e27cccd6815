/*
 * Holds a mesh with its material and layer, and has the stage redraw when one of them or the
 * node's transform changes. The stage knows the drawer from OnEnable until OnDisable.
 */
#include "engine/render/mesh_drawer.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

int lastSerial = 0;

}  // namespace

// Covers every position, including those that no index uses, and ignores z.
Rect Mesh::bounds() const {
    if (positions.empty()) return {};
    const auto [left, right] = std::ranges::minmax(positions, {}, &Vec3::x);
    const auto [bottom, top] = std::ranges::minmax(positions, {}, &Vec3::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

MeshDrawer::MeshDrawer(DrawLayer layer, std::shared_ptr<Material> material)
    : Component(StepPhase::Never), material_(std::move(material)), layer_(layer), serial_(++lastSerial) {}

Mesh& MeshDrawer::EditMesh() {
    MarkChanged();
    return mesh_;
}

void MeshDrawer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    MarkChanged();
}

void MeshDrawer::OnEnable() {
    Stage::Get().Add(*this);
}
void MeshDrawer::OnDisable() {
    Stage::Get().Remove(*this);
}
void MeshDrawer::OnTransformChanged() {
    MarkChanged();
}

void MeshDrawer::MarkChanged() const {
    // Changes made while it is not running ask for no redraw.
    if (isRunning()) Stage::Get().MarkChanged();
}

void MeshDrawer::CopyTo(Node& clone) const {
    // The copy shares the material but owns its mesh, and its new serial makes it the younger
    // drawer.
    MeshDrawer& copy = clone.Add<MeshDrawer>(layer_, material_);
    copy.mesh_ = mesh_;
    copy.SetEnabled(enabled());
}

}  // namespace engine
