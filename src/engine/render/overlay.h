// Drawing over everything that the cameras show, in screen pixels from the bottom-left corner. An overlay
// paints itself anew in every frame; the screen is redrawn only when the result differs.
#pragma once

#include <optional>
#include <span>

#include "engine/math.h"
#include "engine/render/texture.h"

namespace engine {

class DrawList;

struct OverlayVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color colour = kWhite;
};

// Textures must live until the end of the frame. A null texture is plain white.
class Painter {
public:
    explicit Painter(DrawList& list) : list_(list) {}

    void Quad(Rect pixels, Color colour, const Texture* texture = nullptr, Rect uvs = {0, 0, 1, 1});
    // Three vertices for each triangle.
    void Triangles(std::span<const OverlayVertex> vertices, const Texture* texture);

    std::optional<Rect> clip;

private:
    DrawList& list_;
};

// Takes part from construction to destruction. Higher orders paint later; equal ones in order of creation.
class Overlay {
public:
    explicit Overlay(int order);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    // Called in every frame, also when nothing is being drawn, so that it may handle input as well.
    virtual void Paint(Painter& painter) = 0;

    int order() const { return order_; }

private:
    int order_ = 0;
};

}  // namespace engine
