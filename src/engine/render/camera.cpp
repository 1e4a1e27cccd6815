/*
 * Converts between world units and screen pixels, and tells the stage when a change to the camera
 * needs a new picture. Both conversions use the same centre and the same scale, which makes them
 * each other's inverse. The stage knows the camera from OnEnable until OnDisable.
 */
#include "engine/render/camera.h"

#include "engine/application.h"
#include "engine/node.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

int lastSerial = 0;

// Unless an aspect was set, width / aspect equals the height and both axes scale alike: a viewport
// 900 pixels high with a size of 5 gives 90 pixels per unit. A set aspect stretches x only.
Vec2 PixelsPerUnit(const Camera& camera) {
    const Rect pixels = camera.pixelRect();
    return Vec2(pixels.width / camera.aspect(), pixels.height) / (2 * camera.orthographicSize());
}

}  // namespace

Camera::Camera(float orthographicSize)
    : Component(StepPhase::Never), serial_(++lastSerial), size_(orthographicSize) {}

void Camera::SetOrthographicSize(float size) {
    size_ = size;
    Stage::Get().MarkChanged();
}

void Camera::SetViewport(Rect viewport) {
    viewport_ = viewport;
    Stage::Get().MarkChanged();
}

Rect Camera::pixelRect() const {
    const Vec2 size(screen::Width(), screen::Height());
    return {viewport_.x * size.x, viewport_.y * size.y, viewport_.width * size.x, viewport_.height * size.y};
}

float Camera::aspect() const {
    return aspect_.value_or(pixelRect().width / pixelRect().height);
}

void Camera::SetAspect(float aspect) {
    aspect_ = aspect;
    Stage::Get().MarkChanged();
}

void Camera::SetBackground(Color colour) {
    background_ = colour;
    Stage::Get().MarkChanged();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return pixelRect().centre() + (worldPoint - Vec2(node().position())) * PixelsPerUnit(*this);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return Vec2(node().position()) + (pixel - pixelRect().centre()) / PixelsPerUnit(*this);
}

void Camera::OnEnable() {
    Stage::Get().Add(*this);
}
void Camera::OnDisable() {
    Stage::Get().Remove(*this);
}
void Camera::OnTransformChanged() {
    Stage::Get().MarkChanged();
}

}  // namespace engine
