/*
 * Lists each camera's picture by sorting the drawers on its layers and projecting their triangles
 * to screen pixels here, so a draw list holds finished positions. Adding or removing a camera or
 * drawer sets the changed flag, and ListCameraViews clears it once its list is built. Overlays
 * stay outside that flag and are painted anew on each ListOverlays call.
 */
#include "engine/render/stage.h"

#include <algorithm>
#include <tuple>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {
namespace {

// From a mesh's own space to screen pixels, keeping the world z.
struct Projection {
    Vec3 origin, xAxis, yAxis, zAxis;

    Vec3 operator()(Vec3 point) const { return origin + xAxis * point.x + yAxis * point.y + zAxis * point.z; }
};

struct View {
    Vec3 offset;
    Vec3 pixelsPerUnit;

    // With 1280 by 720 pixels, an orthographic size of 5 and an aspect of 16/9, the view is 10
    // units high and 17.78 wide, which gives 72 pixels per unit both ways.
    explicit View(const Camera& camera) {
        const Rect pixels = camera.pixelRect();
        const float height = 2 * camera.orthographicSize();
        pixelsPerUnit = {pixels.width / (height * camera.aspect()), pixels.height / height, 1};
        offset = Vec3(camera.WorldToScreen({0, 0}), 0);
    }

    Projection For(const Node& node) const {
        const Vec3 scale = node.scale();
        return {offset + node.position() * pixelsPerUnit, node.right() * scale.x * pixelsPerUnit,
                node.up() * scale.y * pixelsPerUnit, node.forward() * scale.z * pixelsPerUnit};
    }
};

void ListMesh(const Mesh& mesh, const Projection& project, const DrawState& state, DrawList& list) {
    const std::size_t vertexCount = std::min({mesh.positions.size(), mesh.uvs.size(), mesh.colours.size()});
    const auto vertex = [&](std::size_t i) {
        return DrawVertex(project(mesh.positions[i]), mesh.uvs[i], mesh.colours[i]);
    };
    // Testing i + 2 leaves out an incomplete last triangle and, unlike size() - 2, cannot wrap
    // round on an empty list.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::size_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // Most triangles belong to hidden sprites, which are collapsed to a point.
        if (std::max({a, b, c}) >= vertexCount || mesh.positions[a] == mesh.positions[c]) continue;
        list.Add(state, vertex(a), vertex(b), vertex(c));
    }
}

}  // namespace

Stage& Stage::Get() {
    // Never destroyed, so that objects torn down at program exit can still call Remove.
    static Stage& stage = *new Stage;
    return stage;
}

void Stage::Add(Camera& camera) {
    cameras_.insert(std::ranges::upper_bound(cameras_, camera.serial(), {}, &Camera::serial), &camera);
    MarkChanged();
}

void Stage::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
    MarkChanged();
}

void Stage::Add(MeshDrawer& drawer) {
    drawer.stageSlot_ = static_cast<int>(drawers_.size());
    drawers_.push_back(&drawer);
    MarkChanged();
}

// The last drawer fills the gap: taking slot 1 of 4 moves the drawer of slot 3 there. The drawer
// must be on the stage, or its slot would mean another's place.
void Stage::Remove(MeshDrawer& drawer) {
    drawers_[drawer.stageSlot_] = drawers_.back();
    drawers_.back()->stageSlot_ = drawer.stageSlot_;
    drawers_.pop_back();
    MarkChanged();
}

void Stage::Add(Overlay& overlay) {
    overlays_.insert(std::ranges::upper_bound(overlays_, overlay.order(), {}, &Overlay::order), &overlay);
}

void Stage::Remove(Overlay& overlay) {
    std::erase(overlays_, &overlay);
    // A Paint may remove overlays while ListOverlays walks this list. Blanking the slot keeps that
    // loop's iterators valid, where erasing would not.
    std::ranges::replace(overlaysToPaint_, &overlay, nullptr);
}

void Stage::ListCameraViews(DrawList& list) {
    list.Clear();
    if (!cameras_.empty()) list.background = cameras_.front()->background();
    for (const Camera* camera : cameras_) ListView(*camera, list);
    changed_ = false;
}

void Stage::ListView(const Camera& camera, DrawList& list) {
    sorted_.clear();
    for (const MeshDrawer* drawer : drawers_) {
        if (drawer->layer_.camera != &camera || !drawer->material_) continue;
        // A mask only hides what is drawn after it, so it leads its layer.
        const bool isMask = drawer->material_->blend == Blend::DepthMask;
        // The sort is by -z, so z 5 is drawn before z 2, and infinity before both. NaN would break
        // the sort's ordering, hence the 0 below.
        const float z = isMask ? INFINITY : drawer->node().position().z;
        sorted_.push_back({drawer->layer_.order, std::isnan(z) ? 0 : z, drawer->serial_, drawer});
    }
    // The serial settles ties, because removals shuffle drawers_ and this sort is not stable.
    std::ranges::sort(
        sorted_, {}, [](const Placed& placed) { return std::tuple(placed.order, -placed.z, placed.serial); });

    const View view(camera);
    DrawState state{.clip = camera.pixelRect()};
    for (const Placed& placed : sorted_) {
        const Material& material = *placed.drawer->material_;
        state.texture = material.texture.get();
        state.blend = material.blend;
        // Once set, this holds for the rest of the camera's view, later layers included; the next
        // camera starts unmasked.
        state.masked |= material.blend == Blend::DepthMask;
        ListMesh(placed.drawer->mesh_, view.For(placed.drawer->node()), state, list);
    }
}

void Stage::ListOverlays(DrawList& list) {
    list.Clear();
    // Walking a copy lets a Paint add overlays without disturbing the loop; they first paint on
    // the next call.
    overlaysToPaint_ = overlays_;
    for (Overlay* const& overlay : overlaysToPaint_) {
        Painter painter(list);
        if (overlay) Guarded([&] { overlay->Paint(painter); });
    }
}

}  // namespace engine
