/*
 * Maps world rectangles and normalised touches into one space, centred on the whole view and
 * measured in world units.
 */
#include "toolkit/touch/nui_helper.h"

#include <algorithm>

#include "engine/node.h"
#include "toolkit/drawing/nui_control_renderer.h"

namespace NuiHelper {

Vec2 OrthoSize(const engine::Camera& camera) {
    // orthographicSize is half the height: 5 with an aspect of 2 gives 20 by 10.
    const float height = 2 * camera.orthographicSize();
    return {height * camera.aspect(), height};
}

Vec2 OrthoSize(const NuiControlRenderer& layer) {
    return OrthoSize(layer.primaryCamera() ? *layer.primaryCamera() : layer.renderingCamera()->camera());
}

Rect TransformTouchBoxRect(Rect rect, const NuiControlRenderer& layer) {
    const engine::Camera& camera = layer.renderingCamera()->camera();
    const Rect viewport = camera.viewport();
    const Vec2 view = OrthoSize(layer);
    const Vec2 corner(std::clamp(viewport.x, 0.f, 1.f), std::clamp(viewport.y, 0.f, 1.f));
    // The middle of the camera's viewport in touch space. For a 20 by 10 view and a viewport over
    // the right half, that is (10, 0) - (10, 5) + (5, 5) = (5, 0).
    const Vec2 centre = corner * view - view / 2.f + Vec2(viewport.width, viewport.height) * view / 2.f;
    const Vec3 eye = camera.node().position();
    return {rect.x + centre.x - eye.x, rect.y + centre.y - eye.y, rect.width, rect.height};
}

Vec2 ConvertTouchPosToOrthoPos(Vec2 position, const NuiControlRenderer& layer) {
    return ConvertTouchPosToOrthoPos(position, OrthoSize(layer));
}

}  // namespace NuiHelper
