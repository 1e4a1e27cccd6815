#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
}

bool LiesOutside(const Rect& clip, Vec3 a, Vec3 b, Vec3 c) {
    return std::max({a.x, b.x, c.x}) <= clip.x || std::min({a.x, b.x, c.x}) >= clip.xMax() ||
           std::max({a.y, b.y, c.y}) <= clip.y || std::min({a.y, b.y, c.y}) >= clip.yMax();
}

}  // namespace

DrawVertex::DrawVertex(Vec3 at, Vec2 textureCoordinate, Color tint)
    : position(at),
      uv(textureCoordinate),
      colour{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)} {}

void DrawList::Clear() {
    vertices_.clear();
    calls_.clear();
    background = kBlack;
}

void DrawList::Add(const DrawState& state, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    if (state.blend == Blend::Alpha && (a.colour[3] | b.colour[3] | c.colour[3]) == 0) return;
    if (LiesOutside(state.clip, a.position, b.position, c.position)) return;
    if (calls_.empty() || calls_.back().state != state) {
        calls_.push_back(
            {state, state.texture ? state.texture->serial() : 0, static_cast<int>(vertices_.size())});
    }
    calls_.back().vertexCount += 3;
    vertices_.insert(vertices_.end(), {a, b, c});
}

bool DrawList::operator==(const DrawList& other) const {
    return background == other.background && calls_ == other.calls_ &&
           (vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                             vertices_.size() * sizeof(DrawVertex)) == 0);
}

}  // namespace engine
