/*
 * Compares the node's position with that of the previous update and raises one event when they
 * differ.
 */
#include "toolkit/drawing/nui_camera.h"

#include "engine/node.h"

NuiCamera* NuiCamera::Create(std::string name, float orthographicSize) {
    engine::Node& node = engine::Node::Create(std::move(name));
    return &node.Add<NuiCamera>(node.Add<engine::Camera>(orthographicSize));
}

void NuiCamera::Start() {
    m_PreviousPosition = node().position();
}

void NuiCamera::Update() {
    const Vec3 position = node().position();
    if (position != m_PreviousPosition) onPositionChanged.Raise(*this);
    // Stores the position read before the event, so a move made by a listener is reported next
    // frame.
    m_PreviousPosition = position;
}
