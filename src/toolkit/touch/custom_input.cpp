/*
 * Replaces a static list of touches at each Update, with positions and movements converted from
 * pixels to the normalised range.
 */
#include "toolkit/touch/custom_input.h"

#include <fmt/core.h>

#include "engine/application.h"

std::string CustomTouch::ToString() const {
    // Indexed by the phase's value, so the order must match TouchPhase.
    constexpr std::array kPhaseNames{"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return fmt::format(
        "[CustomTouch] fingerId={0}, position={1}, deltaPosition={2}, deltaTime={3:.2f}, tapCount={4}, "
        "phase={5}",
        fingerId, Nui::ToString(position, 4), Nui::ToString(deltaPosition, 4), deltaTime, tapCount,
        kPhaseNames[static_cast<int>(phase)]);
}

Vec2 CustomInput::ConvertPosition(Vec2 pixel) {
    // On a screen 1000 wide, x = 750 gives (0.75 - 0.5) * 2 = 0.5.
    return (pixel / Vec2(engine::screen::Width(), engine::screen::Height()) - 0.5f) * 2.f;
}

CustomTouch CustomInput::ConvertTouch(const engine::Touch& touch) {
    // Subtracting two converted positions cancels the offset of the centre: 100 pixels on that
    // screen give a delta of 0.2.
    const Vec2 position = ConvertPosition(touch.position);
    return {.fingerId = touch.fingerId,
            .position = position,
            .deltaPosition = position - ConvertPosition(touch.position - touch.deltaPosition),
            .deltaTime = touch.deltaTime,
            .tapCount = touch.tapCount,
            .phase = touch.phase};
}

void CustomInput::Update() {
    m_Touches.clear();
    for (const engine::Touch& touch : engine::input::Touches()) m_Touches.push_back(ConvertTouch(touch));
}

void CustomInput::OnDestroy() {
    // A component that is no longer the instance must not clear its successor's touches.
    if (m_Instance != this) return;
    m_Instance = nullptr;
    m_Touches.clear();
}
