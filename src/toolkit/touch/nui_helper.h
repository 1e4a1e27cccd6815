// Conversions between a layer's world coordinates, touch space and normalised touch positions.
#pragma once

#include "engine/render/camera.h"
#include "toolkit/geometry.h"

class NuiControlRenderer;

namespace NuiHelper {

// The view's full width and height in world units. A layer's view is its primary camera's, when it has one.
Vec2 OrthoSize(const engine::Camera& camera);
Vec2 OrthoSize(const NuiControlRenderer& layer);

// From the layer's world coordinates to touch space. The size stays as it is.
Rect TransformTouchBoxRect(Rect rect, const NuiControlRenderer& layer);

inline Vec2 ConvertTouchPosToOrthoPos(Vec2 position, Vec2 orthoSize) {
    return position * (orthoSize / 2.f);
}
Vec2 ConvertTouchPosToOrthoPos(Vec2 position, const NuiControlRenderer& layer);

}  // namespace NuiHelper
