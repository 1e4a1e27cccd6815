/*
 * Turns the number of touches in a frame into speeds, then into a new pose for the node. One touch
 * feeds the orbit, two feed zoom and twist, and with none or more than two the zoom distance is
 * drawn back between its limits. The speeds are kept from frame to frame, so motion fades out
 * after the fingers stop. Move runs after the gestures, and distWeight is worked out last, so a
 * gesture scales by the distance that the frame before ended with.
 */
#include "toolkit/touch/touch_gestures.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/clock.h"
#include "engine/node.h"

namespace {

// The cosine beyond which two directions count as parallel.
constexpr float kAligned = 0.7f;
constexpr float kLeastZoomPixels = 10;
constexpr float kLeastTwistPixels = 2;
constexpr float kZoomDamping = 10;
constexpr float kTurnDamping = 5;

// A vector too short to have a direction gives zero. Its dot product with anything is 0, so a
// still finger can never pass the kAligned tests.
Vec2 Direction(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

bool Moved(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Moved;
}

}  // namespace

// A component created later may have taken the pointer over, and it must stay registered.
void Touch_gestures::OnDestroy() {
    if (m_component == this) m_component = nullptr;
}

void Touch_gestures::Update() {
    const float dt = engine::DeltaTime();
    const auto touches = engine::input::Touches();
    if (touches.size() == 1) {
        Orbit(touches[0], dt);
    } else if (touches.size() == 2) {
        FollowTwoFingers(touches[0], touches[1], dt);
    } else {
        SpringBack(dt);
    }
    // With a frame of 0.02 s this keeps 1 - 5 * 0.02 = 0.9 of the speed.
    orbitSpeed *= 1 - kTurnDamping * dt;
    twistSpeed *= 1 - kTurnDamping * dt;
    Move(dt);
    distWeight = std::clamp((zoomDistance - zoomNearLimit) / (zoomFarLimit - zoomNearLimit), 0.f, 1.f);
}

void Touch_gestures::Orbit(const engine::Touch& touch, float dt) {
    if (!Moved(touch)) return;
    orbitSpeed += Vec3(touch.deltaPosition.x, -touch.deltaPosition.y, 0) * (1 + distWeight) *
                  orbitScreenToWorldRatio * dt;
}

void Touch_gestures::FollowTwoFingers(const engine::Touch& first, const engine::Touch& second, float dt) {
    const float gap = glm::distance(first.position, second.position);
    const bool opposed =
        glm::dot(Direction(first.deltaPosition), Direction(second.deltaPosition)) < -kAligned;
    if (Moved(first) && Moved(second) && opposed) {
        Zoom(gap - lastf0f1Dist, dt);
        Twist(first, second, dt);
    }
    lastf0f1Dist = gap;
    zoomSpeed *= 1 - kZoomDamping * dt;
}

void Touch_gestures::Zoom(float spread, float dt) {
    const bool zoomsIn = spread > kLeastZoomPixels && zoomDistance > zoomNearLimit;
    const bool zoomsOut = spread < -kLeastZoomPixels && zoomDistance < zoomFarLimit;
    if (zoomsIn || zoomsOut) zoomSpeed += spread * (1 + distWeight) * dt * zoomScreenToWorldRatio;
    if (zoomsOut) Pinched.Raise(*this);
}

void Touch_gestures::Twist(const engine::Touch& first, const engine::Touch& second, float dt) {
    const float firstMove = glm::length(first.deltaPosition);
    const float secondMove = glm::length(second.deltaPosition);
    if (firstMove <= kLeastTwistPixels || secondMove <= kLeastTwistPixels) return;
    const Vec2 axis = Direction(second.position - first.position);
    const float across = glm::dot(Direction(first.deltaPosition), Vec2(axis.y, -axis.x));
    if (std::abs(across) <= kAligned) return;
    // The speed is replaced here, not added to. Moves of 4 and 6 pixels in 0.02 s at a ratio of 5
    // give 5 * 0.02 * 5 = 0.5.
    twistSpeed = (firstMove + secondMove) / 2 * (across > 0 ? -1.f : 1.f) * dt * twistScreenToWorldRatio;
}

void Touch_gestures::SpringBack(float dt) {
    // At distance 4 with the limit at 5 this adds -1 * 3, and a negative speed backs the node away
    // from the origin.
    if (zoomDistance < zoomNearLimit) {
        zoomSpeed += (zoomDistance - zoomNearLimit) * zoomScreenToWorldRatio;
    } else if (zoomDistance > zoomFarLimit) {
        zoomSpeed += (zoomDistance - zoomFarLimit) * zoomScreenToWorldRatio;
    } else {
        zoomSpeed *= 1 - kZoomDamping * dt;
    }
}

void Touch_gestures::Move(float dt) {
    engine::Node& own = node();
    // Forward points at the origin, so from distance 10 a speed of 5 over 0.1 s leaves 9.5.
    zoomDistance = glm::length(own.position() + own.forward() * zoomSpeed * dt);
    own.SetLocalRotation(own.localRotation() *
                         engine::Rotation::FromAngles({orbitSpeed.y, orbitSpeed.x, twistSpeed}));
    // This follows the rotation because it needs the new forward, which keeps the origin straight
    // ahead.
    own.SetPosition(-own.forward() * zoomDistance);
}
