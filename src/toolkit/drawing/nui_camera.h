// Sits beside an engine camera and reports its moves, so that touch rectangles can follow.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/render/camera.h"
#include "toolkit/geometry.h"
#include "toolkit/nui_component.h"

class NuiCamera : public NuiComponent {
public:
    // Makes a node at the origin with an engine camera and this component.
    static NuiCamera* Create(std::string name, float orthographicSize);

    explicit NuiCamera(engine::Camera& camera)
        : NuiComponent(engine::StepPhase::Cameras), m_Camera(&camera) {}

    engine::Camera& camera() const { return *m_Camera; }

    // Once for each frame in which the camera ends up somewhere else.
    engine::Event<NuiCamera&> onPositionChanged;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Camera* m_Camera = nullptr;
    Vec3 m_PreviousPosition{0};
};
