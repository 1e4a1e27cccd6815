// The frame's touches, copied once so that every control sees the same ones. Positions run from -1 at the
// left and bottom edges of the screen to 1 at the right and top.
//
// A scene with controls needs one CustomInput. While it is disabled the last snapshot stays as it was.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input.h"
#include "toolkit/geometry.h"

struct CustomTouch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    float deltaTime = 0;
    int tapCount = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;

    std::string ToString() const;
};

class CustomInput : public engine::Component {
public:
    CustomInput() : Component(engine::StepPhase::Input) {}

    // The scene's input component, or null. SetEnabled(false) keeps new touches from every control.
    static CustomInput* instance() { return m_Instance; }

    static std::span<const CustomTouch> touches() { return m_Touches; }
    static int touchCount() { return static_cast<int>(m_Touches.size()); }
    static CustomTouch GetTouch(int index) { return m_Touches.at(index); }

    static Vec2 ConvertPosition(Vec2 pixel);
    static CustomTouch ConvertTouch(const engine::Touch& touch);

protected:
    void OnCreate() override { m_Instance = this; }
    void Update() override;
    void OnDestroy() override;

private:
    static inline CustomInput* m_Instance = nullptr;
    static inline std::vector<CustomTouch> m_Touches;
};
