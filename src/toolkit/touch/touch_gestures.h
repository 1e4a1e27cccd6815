// Turns raw touches into motion of its own node around the origin: one finger orbits, two fingers zoom and
// twist. It reads the engine's touches, not the controls' snapshot.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"
#include "toolkit/geometry.h"

class Touch_gestures : public engine::Component {
public:
    static Touch_gestures* comp() { return m_component; }

    float zoomNearLimit = 5;
    float zoomFarLimit = 12;
    float zoomScreenToWorldRatio = 3;
    float orbitScreenToWorldRatio = 1;
    float twistScreenToWorldRatio = 5;

    // Two fingers closed while zooming out was still allowed.
    engine::Event<Touch_gestures&> Pinched;

protected:
    void OnCreate() override { m_component = this; }
    void Update() override;
    void OnDestroy() override;

private:
    void Orbit(const engine::Touch& touch, float dt);
    void FollowTwoFingers(const engine::Touch& first, const engine::Touch& second, float dt);
    void Zoom(float spread, float dt);
    void Twist(const engine::Touch& first, const engine::Touch& second, float dt);
    void SpringBack(float dt);
    void Move(float dt);

    static inline Touch_gestures* m_component = nullptr;

    // Degrees for each frame.
    Vec3 orbitSpeed{0};
    float twistSpeed = 0;
    // 0 at the near limit, 1 at the far one.
    float distWeight = 0;
    float zoomDistance = 0;
    float zoomSpeed = 0;
    float lastf0f1Dist = 0;
};
