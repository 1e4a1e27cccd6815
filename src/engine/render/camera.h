// An orthographic camera that looks along z from its node's position. Cameras draw in the order they were
// created, each clipped to its viewport.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Camera : public Component {
public:
    explicit Camera(float orthographicSize);

    // Half the visible height in world units.
    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float size);

    // Fractions of the screen, from its bottom-left corner.
    Rect viewport() const { return viewport_; }
    void SetViewport(Rect viewport);
    Rect pixelRect() const;

    // Width over height: that of the viewport, unless it has been set.
    float aspect() const;
    void SetAspect(float aspect);

    // The first camera's colour lies behind everything.
    Color background() const { return background_; }
    void SetBackground(Color colour);

    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;

    int serial() const { return serial_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    int serial_ = 0;
    float size_ = 1;
    Rect viewport_{0, 0, 1, 1};
    std::optional<float> aspect_;
    Color background_ = kBlack;
};

}  // namespace engine
