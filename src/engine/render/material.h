// How triangles are filled: the texture multiplied by the vertex colour. No texture means plain white.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

enum class Blend {
    Alpha,
    Solid,
    // Draws no colour, but hides whatever the same camera draws there later at a larger z.
    DepthMask,
};

struct Material : Asset {
    explicit Material(std::shared_ptr<Texture> picture = {}, Blend mode = Blend::Alpha, std::string name = {})
        : Asset(std::move(name)), texture(std::move(picture)), blend(mode) {}

    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Alpha;
};

}  // namespace engine
