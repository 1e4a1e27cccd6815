// One frame's picture as plain data: triangles in screen pixels, grouped into draw calls.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/material.h"

namespace engine {

struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0};
    std::array<std::uint8_t, 4> colour{};

    DrawVertex(Vec3 at, Vec2 textureCoordinate, Color tint);
};

struct DrawState {
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    Rect clip;
    // Whether the depth masks drawn so far hide these triangles.
    bool masked = false;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    DrawState state;
    int textureSerial = 0;
    int firstVertex = 0;
    int vertexCount = 0;

    bool operator==(const DrawCall&) const = default;
};

class DrawList {
public:
    void Clear();
    // Leaves out a triangle that could not be seen.
    void Add(const DrawState& state, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<DrawCall>& calls() const { return calls_; }
    bool operator==(const DrawList& other) const;

    Color background = kBlack;

private:
    std::vector<DrawVertex> vertices_;
    std::vector<DrawCall> calls_;
};

// `area` grown to take in where a picture drawn from `after` can differ from one drawn from `before`, in
// screen pixels. It grows to all of `screen` or more where everything may have changed, and stays empty
// (of no width) while nothing has.
Rect ChangedArea(const DrawList& before, const DrawList& after, const Rect& screen, Rect area = {});

}  // namespace engine
