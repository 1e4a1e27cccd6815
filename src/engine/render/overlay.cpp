/*
 * Turns quads and triangles into entries of a draw list, and keeps an overlay on the stage for as
 * long as it lives.
 */
#include "engine/render/overlay.h"

#include "engine/application.h"
#include "engine/render/stage.h"

namespace engine {

void Painter::Quad(Rect pixels, Color colour, const Texture* texture, Rect uvs) {
    const OverlayVertex bottomLeft{{pixels.x, pixels.y}, {uvs.x, uvs.y}, colour};
    const OverlayVertex topLeft{{pixels.x, pixels.yMax()}, {uvs.x, uvs.yMax()}, colour};
    const OverlayVertex topRight{{pixels.xMax(), pixels.yMax()}, {uvs.xMax(), uvs.yMax()}, colour};
    const OverlayVertex bottomRight{{pixels.xMax(), pixels.y}, {uvs.xMax(), uvs.y}, colour};
    // Two triangles that share the diagonal from bottom left to top right.
    Triangles(std::array{bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight}, texture);
}

void Painter::Triangles(std::span<const OverlayVertex> vertices, const Texture* texture) {
    // The clip is read at each call, so changing it affects later triangles only.
    const DrawState state{.texture = texture, .clip = clip.value_or(screen::SafeArea())};
    const auto vertex = [&](std::size_t i) {
        return DrawVertex(Vec3(vertices[i].position, 0), vertices[i].uv, vertices[i].colour);
    };
    // Leftover vertices are dropped: seven make two triangles.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        list_.Add(state, vertex(i), vertex(i + 1), vertex(i + 2));
}

Overlay::Overlay(int order) : order_(order) {
    // The derived class is not built yet, so Paint must not be called from here.
    Stage::Get().Add(*this);
}
Overlay::~Overlay() {
    Stage::Get().Remove(*this);
}

}  // namespace engine
