// The base of the toolkit's components. It takes no per-frame step unless a subclass names a phase.
#pragma once

#include "engine/component.h"

class NuiComponent : public engine::Component {
public:
    explicit NuiComponent(engine::StepPhase phase = engine::StepPhase::Never) : Component(phase) {}
};

// Markers for debug drawing. They have no behaviour in the game.
class NuiGizmos : public NuiComponent {};

class NuiGizmosCamera : public NuiComponent {
public:
    bool m_DrawGizmos = false;
};
