/*
 * Keeps the tree of nodes, with each node's place and activation derived from its ancestors. Only
 * local values are set; the world transform is a cache that TransformChanged marks stale down the
 * subtree and world() rebuilds when asked. Activation is instead pushed down at once by
 * RefreshActivation, which tells the World about each component affected. Changes to local values
 * or to the parent have to end in these two walks, or descendants keep old results.
 */
#include "engine/node.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numbers>
#include <stdexcept>

#include "engine/world.h"

namespace engine {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The axis must have unit length. 90 degrees about z gives (0, 0, 0.707, 0.707), the sine and
// cosine of half the angle.
Rotation About(Vec3 axis, float degrees) {
    const double half = degrees * kRadiansPerDegree / 2;
    axis *= static_cast<float>(std::sin(half));
    return {axis.x, axis.y, axis.z, static_cast<float>(std::cos(half))};
}

float Degrees(double radians) {
    const auto degrees = static_cast<float>(radians / kRadiansPerDegree + (radians < 0 ? 360 : 0));
    // A tiny negative angle plus 360 can round to 360 as a float; it becomes 0, so results stay
    // below 360.
    return degrees < 360 ? degrees : 0;
}

// A flattened axis has no way back; it gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

Rotation Rotation::FromAngles(Vec3 degrees) {
    const Rotation roll = About({0, 0, 1}, degrees.z);
    if (degrees.x == 0 && degrees.y == 0) return roll;
    // The rightmost factor acts first: z, then x, then y. angles() relies on this order.
    return About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * roll;
}

Vec3 Rotation::angles() const {
    // Rounding can push the sine just past 1, where asin gives NaN. As asin covers only -90 to 90,
    // other angles come back as an equal rotation: (100, 0, 0) reads as (80, 180, 180).
    return {Degrees(std::asin(std::clamp(2.0 * (w * x - y * z), -1.0, 1.0))),
            Degrees(std::atan2(2.0 * (w * y + x * z), 1 - 2.0 * (x * x + y * y))),
            Degrees(std::atan2(2.0 * (w * z + x * y), 1 - 2.0 * (x * x + z * z)))};
}

Rotation Rotation::operator*(const Rotation& first) const {
    const auto [fx, fy, fz, fw] = first;
    return {w * fx + x * fw + y * fz - z * fy, w * fy + y * fw + z * fx - x * fz,
            w * fz + z * fw + x * fy - y * fx, w * fw - x * fx - y * fy - z * fz};
}

Vec3 Rotation::operator*(Vec3 vector) const {
    if (x == 0 && y == 0 && z == 0) return vector;
    const Vec3 axis(x, y, z);
    // The short form of q * v * inverse(q), which holds only for a rotation of unit length.
    const Vec3 twice = 2.f * glm::cross(axis, vector);
    return vector + w * twice + glm::cross(axis, twice);
}

Node& Node::Create(std::string name, Node* parent, bool active) {
    Node& node = World::Get().NewNode();
    node.name_ = std::move(name);
    node.parent_ = parent;
    node.active_ = active;
    node.activeInTree_ = active && (!parent || parent->activeInTree_);
    if (parent) parent->children_.push_back(&node);
    return node;
}

Node& Node::Clone() const {
    return CloneUnder(parent_);
}

Node& Node::CloneUnder(Node* parent) const {
    // Created inactive, so that the copied components and children are all in place before the
    // last SetActive can activate the subtree in one go.
    Node& clone = Create(name_, parent, false);
    clone.localPosition_ = localPosition_;
    clone.localRotation_ = localRotation_;
    clone.localScale_ = localScale_;
    for (const auto& component : components_) component->CopyTo(clone);
    for (const Node* child : children_) child->CloneUnder(&clone);
    clone.SetActive(active_);
    return clone;
}

void Node::Destroy() {
    World::Get().Doom(*this);
}

void Node::SetActive(bool active) {
    active_ = active;
    RefreshActivation();
}

void Node::RefreshActivation() {
    const bool activeInTree = active_ && (!parent_ || parent_->activeInTree_);
    // When the result is unchanged, everything below already agrees with it and the walk stops
    // here.
    if (std::exchange(activeInTree_, activeInTree) == activeInTree) return;
    // Indexes stay valid if the vector grows during a call, where iterators would not.
    for (std::size_t i = 0; i < components_.size(); ++i) World::Get().Refresh(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    if (parent == parent_) return;
    // Checked before anything changes, so a throw leaves the tree as it was.
    for (const Node* above = parent; above; above = above->parent_) {
        if (above == this) throw std::invalid_argument("node " + name_ + " cannot hang below itself");
    }
    // A copy, taken while the old parent still counts, since world() returns a reference to the
    // cache.
    const Transform before = world();
    if (parent_) std::erase(parent_->children_, this);
    if (!parent) scene_ = World::Get().currentScene;
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (keepWorldTransform) {
        // A node at x = 10 moved below an unrotated parent at x = 4 with scale 2 gets local x = 3.
        localPosition_ = parent ? parent->ToLocal(before.position) : before.position;
        localRotation_ = parent ? parent->rotation().inverse() * before.rotation : before.rotation;
        localScale_ = parent ? Unscale(before.scale, parent->scale()) : before.scale;
    }
    // Needed even when the local values stay the same, because the new parent changes what they
    // mean.
    TransformChanged();
    RefreshActivation();
}

Node* Node::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(children_, name, &Node::name_);
    return child == children_.end() ? nullptr : *child;
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) TransformChanged();
}

void Node::SetLocalRotation(Rotation rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) TransformChanged();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) TransformChanged();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    const Transform& placed = world();
    // Scale, then rotate, then shift: with scale 2, a quarter turn about z and position (10, 0,
    // 0), local (1, 0, 0) lands at (10, 2, 0). ToLocal undoes these steps in reverse.
    return placed.position + placed.rotation * (placed.scale * localPoint);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Transform& placed = world();
    return Unscale(placed.rotation.inverse() * (worldPoint - placed.position), placed.scale);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    // Set before Refresh, so that the World is handed a component that already knows its node.
    component->node_ = this;
    World::Get().Refresh(*components_.emplace_back(std::move(component)));
}

const Node::Transform& Node::world() const {
    if (std::exchange(worldIsStale_, false)) {
        world_ = {localPosition_, localRotation_, localScale_};
        if (parent_) {
            // Asking the parent rebuilds stale ancestors first, up to the nearest one whose cache
            // still holds.
            world_ = {parent_->ToWorld(localPosition_), parent_->rotation() * localRotation_,
                      parent_->scale() * localScale_};
        }
    }
    return world_;
}

void Node::TransformChanged() {
    worldIsStale_ = true;
    // Components are told on every change, even if the node was already stale, so the walk does
    // not stop early.
    for (const auto& component : components_) component->OnTransformChanged();
    for (Node* child : children_) child->TransformChanged();
}

}  // namespace engine
