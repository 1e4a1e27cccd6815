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

// How far ahead a changed stretch of triangles is searched for the point where both lists agree again.
constexpr std::size_t kLookAhead = 16;
constexpr std::size_t kChangedInPlace = 4;

// One list's triangles, each with the call that draws it.
class Triangles {
public:
    // Keeps its table in `calls`, so that a frame needs no new memory for it.
    Triangles(const DrawList& list, std::vector<const DrawCall*>& calls) : list_(list), calls_(calls) {
        calls_.clear();
        for (const DrawCall& call : list.calls()) calls_.insert(calls_.end(), call.vertexCount / 3, &call);
    }

    std::size_t size() const { return calls_.size(); }

    bool Same(std::size_t index, const Triangles& other, std::size_t otherIndex) const {
        const DrawCall& call = *calls_[index];
        const DrawCall& otherCall = *other.calls_[otherIndex];
        return call.state == otherCall.state && call.textureSerial == otherCall.textureSerial &&
               std::memcmp(&list_.vertices()[index * 3], &other.list_.vertices()[otherIndex * 3],
                           3 * sizeof(DrawVertex)) == 0;
    }

    // The box around the triangle, within its clip.
    Rect Bounds(std::size_t index) const {
        const DrawVertex* corner = &list_.vertices()[index * 3];
        const Rect& clip = calls_[index]->state.clip;
        const float left =
            std::max(std::min({corner[0].position.x, corner[1].position.x, corner[2].position.x}), clip.x);
        const float right = std::min(
            std::max({corner[0].position.x, corner[1].position.x, corner[2].position.x}), clip.xMax());
        const float bottom =
            std::max(std::min({corner[0].position.y, corner[1].position.y, corner[2].position.y}), clip.y);
        const float top = std::min(
            std::max({corner[0].position.y, corner[1].position.y, corner[2].position.y}), clip.yMax());
        return {left, bottom, std::max(right - left, 0.f), std::max(top - bottom, 0.f)};
    }

private:
    const DrawList& list_;
    std::vector<const DrawCall*>& calls_;
};

class Area {
public:
    void Add(const Rect& box) {
        if (box.width <= 0 || box.height <= 0) return;
        if (area_.width <= 0) {
            area_ = box;
            return;
        }
        const float left = std::min(area_.x, box.x), bottom = std::min(area_.y, box.y);
        area_ = {left, bottom, std::max(area_.xMax(), box.xMax()) - left,
                 std::max(area_.yMax(), box.yMax()) - bottom};
    }

    bool Covers(const Rect& screen) const {
        return area_.x <= screen.x && area_.y <= screen.y && area_.xMax() >= screen.xMax() &&
               area_.yMax() >= screen.yMax();
    }

    Rect area() const { return area_; }

private:
    Rect area_;
};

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

// A pixel that no unmatched triangle touches is drawn by the same triangles in the same order in both lists,
// so it stays as it was. The lists are matched from the front, and where they part, a short search finds
// the place where they agree again, past what was added, removed or changed.
Rect ChangedArea(const DrawList& before, const DrawList& after, const Rect& screen, Rect area) {
    Area changed;
    changed.Add(area);
    if (before.background != after.background) changed.Add(screen);
    static thread_local std::vector<const DrawCall*> oldCalls, newCalls;
    const Triangles old(before, oldCalls), now(after, newCalls);
    std::size_t i = 0, j = 0;
    while (i < old.size() && j < now.size() && !changed.Covers(screen)) {
        if (old.Same(i, now, j)) {
            ++i, ++j;
            continue;
        }
        std::size_t removed = 0, added = 0;
        // Most often a few triangles in a row have moved or changed colour, and the lists agree after them.
        bool changedInPlace = false;
        for (std::size_t step = 1; step <= kChangedInPlace && !changedInPlace; ++step)
            changedInPlace =
                i + step < old.size() && j + step < now.size() && old.Same(i + step, now, j + step);
        for (std::size_t step = 1; !changedInPlace && step <= kLookAhead && removed + added == 0; ++step) {
            if (i + step < old.size() && old.Same(i + step, now, j))
                removed = step;
            else if (j + step < now.size() && old.Same(i, now, j + step))
                added = step;
        }
        if (removed + added == 0) removed = added = 1;
        for (; removed > 0; --removed) changed.Add(old.Bounds(i++));
        for (; added > 0; --added) changed.Add(now.Bounds(j++));
    }
    for (; i < old.size(); ++i) changed.Add(old.Bounds(i));
    for (; j < now.size(); ++j) changed.Add(now.Bounds(j));
    return changed.area();
}

}  // namespace engine
