// A named place in the scene tree that carries components. The scene owns its nodes and a node its
// components; their addresses never change. Angles are degrees, anticlockwise about z; y points up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

struct Rotation {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    // Turns about z, then x, then y.
    static Rotation FromAngles(Vec3 degrees);
    // Each from 0 up to 360.
    Vec3 angles() const;
    Rotation inverse() const { return {-x, -y, -z, w}; }
    Rotation operator*(const Rotation& first) const;
    Vec3 operator*(Vec3 vector) const;
    bool operator==(const Rotation&) const = default;
};

class Node : public Tracked {
public:
    // Without a parent the node belongs to the current scene.
    static Node& Create(std::string name, Node* parent = nullptr, bool active = true);
    // A sibling with the same transform and activation, and copies of the components and children.
    Node& Clone() const;
    // Takes effect at the end of the frame, for the children too.
    void Destroy();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool active() const { return active_; }
    bool activeInTree() const { return activeInTree_; }
    void SetActive(bool active);

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    void SetParent(Node* parent, bool keepWorldTransform = true);
    Node* FindChild(std::string_view name) const;

    Vec3 localPosition() const { return localPosition_; }
    Rotation localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Rotation rotation);
    void SetLocalScale(Vec3 scale);
    float localAngle() const { return localRotation_.angles().z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(Rotation::FromAngles({0, 0, degrees})); }

    // In world space.
    Vec3 position() const { return world().position; }
    Rotation rotation() const { return world().rotation; }
    Vec3 scale() const { return world().scale; }
    void SetPosition(Vec3 position);
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Constructs and attaches a component. To set fields before OnCreate, use Attach or an inactive node.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return Attach(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <typename T>
    T& Attach(std::unique_ptr<T> component) {
        T& attached = *component;
        AttachComponent(std::move(component));
        return attached;
    }

    // The first component of a type, which may be any interface.
    template <typename T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Every component of a type on this node and below it, depth first, inactive nodes included.
    template <typename T>
    std::vector<T*> GetAllBelow() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;

    struct Transform {
        Vec3 position{0};
        Rotation rotation;
        Vec3 scale{1};
    };

    Node() = default;
    void AttachComponent(std::unique_ptr<Component> component);
    Node& CloneUnder(Node* parent) const;
    const Transform& world() const;
    void TransformChanged();
    void RefreshActivation();

    template <typename T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Node* child : children_) child->Collect(found);
    }

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0};
    Rotation localRotation_;
    Vec3 localScale_{1};
    mutable Transform world_;
    mutable bool worldIsStale_ = true;
    bool active_ = true;
    bool activeInTree_ = true;
    bool doomed_ = false;
    int scene_ = 0;
};

}  // namespace engine
