// Owns every node and calls the components' hooks. Only the engine itself uses it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/routine_runner.h"

namespace engine {

class World {
public:
    static constexpr int kKeptScene = -1;

    static World& Get();

    Node& NewNode();
    std::vector<Node*> Roots() const;
    static int& SceneOf(Node& root) { return root.scene_; }
    // The scene that new nodes join.
    int currentScene = 0;

    // Runs whichever of OnCreate, OnEnable and OnDisable the component's new circumstances call for.
    void Refresh(Component& component);
    void RefreshStepping(const Component& component);

    void RunStarts();
    void RunPhase(StepPhase phase);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

    void Doom(Node& node);
    void Doom(Component& component);
    void DestroyDoomed();
    void DestroyEverything();

    RoutineRunner routines;

private:
    // The flags lie apart from the components, so that passing over sleepers touches next to no memory.
    struct Phase {
        std::vector<Component*> components;
        std::vector<char> due;
    };

    void Create(Component& component);
    void Retire(Component& component);
    void RetireTree(Node& node);
    void CompactPhases();
    void ForEachCreated(const std::function<void(Component&)>& call);

    std::vector<std::unique_ptr<Node>> nodes_;
    std::array<Phase, static_cast<int>(StepPhase::Never)> phases_;
    std::vector<Component*> unstarted_;
    std::vector<Handle<Node>> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
};

}  // namespace engine
