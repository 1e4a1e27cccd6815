// Draws a mesh at its node's transform while it is enabled and its node is active.
//
// A camera draws its drawers by ascending layer order; within one order the larger world z of the node comes
// first, and then the older drawer. A mesh's triangles draw in index order whatever their z, from either
// side. Neighbours that share a texture go in one draw call, so many small drawers are cheap.
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace engine {

// One position, texture coordinate and colour for each vertex; three indices for each triangle.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Color> colours;
    std::vector<int> indices;

    Rect bounds() const;
};

struct DrawLayer {
    Camera* camera = nullptr;
    int order = 0;
};

class MeshDrawer : public Component {
public:
    explicit MeshDrawer(DrawLayer layer = {}, std::shared_ptr<Material> material = {});

    const Mesh& mesh() const { return mesh_; }
    // Change the mesh in place, and call this again for each later change: it is what asks for a redraw.
    Mesh& EditMesh();

    // Nothing is drawn without a material and a camera.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    DrawLayer layer() const { return layer_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void CopyTo(Node& clone) const override;

private:
    friend class Stage;

    void MarkChanged() const;

    Mesh mesh_;
    std::shared_ptr<Material> material_;
    DrawLayer layer_;
    int serial_ = 0;
    int stageSlot_ = -1;
};

}  // namespace engine
