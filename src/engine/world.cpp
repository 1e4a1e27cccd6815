/*
 * Keeps the nodes and drives their components from creation to destruction. Refresh compares a
 * component's state with its circumstances and runs the hooks that follow; RunPhase first gives
 * newcomers their Start and then updates those whose flag in `due` is set. Destruction is put off:
 * Doom merely lists handles, and DestroyDoomed runs the closing hooks, repairs the lists and then
 * frees. Hooks may add nodes, components or further doomed objects meanwhile, which is why loops
 * that call them go by index or repeat.
 */
#include "engine/world.h"

#include <algorithm>
#include <cstring>

#include "engine/log.h"

namespace engine {

World& World::Get() {
    // Never freed: nodes end with the runtime, not among the static destructors.
    static World& world = *new World;
    return world;
}

Node& World::NewNode() {
    Node& node = *nodes_.emplace_back(new Node);
    node.scene_ = currentScene;
    return node;
}

std::vector<Node*> World::Roots() const {
    std::vector<Node*> roots;
    for (const auto& node : nodes_) {
        if (!node->parent_ && !node->doomed_) roots.push_back(node.get());
    }
    return roots;
}

void World::Create(Component& component) {
    component.created_ = true;
    if (component.phase_ != StepPhase::Never) {
        Phase& phase = phases_[static_cast<int>(component.phase_)];
        // The slot is the index into both `components` and `due`, so the two grow together. The
        // flag stays false until RunStarts has dealt with the component.
        component.slot_ = static_cast<int>(phase.components.size());
        phase.components.push_back(&component);
        phase.due.push_back(false);
    }
    Guarded([&] { component.OnCreate(); });
}

void World::Refresh(Component& component) {
    const Node& node = *component.node_;
    if (node.doomed_) return;
    // Creation waits for the node's first activity in the tree and does not depend on enabled_: a
    // disabled component gets OnCreate but no OnEnable.
    if (node.activeInTree_ && !component.created_) Create(component);
    if (!node.activeInTree_) component.StopAllRoutines();

    const bool running = component.enabled_ && node.activeInTree_;
    if (running == component.running_) return;
    // Recorded before the hook runs, so that a Refresh from inside the hook sees the new state and
    // does not repeat it.
    component.running_ = running;
    if (running && !component.started_) unstarted_.push_back(&component);
    RefreshStepping(component);
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::RefreshStepping(const Component& component) {
    if (component.slot_ < 0) return;
    phases_[static_cast<int>(component.phase_)].due[component.slot_] =
        component.running_ && component.started_ && !component.sleeping_;
}

void World::RunStarts() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component& component = *unstarted_[i];
        // A component switched off and on again before its Start is listed twice; the exchange
        // lets the second entry pass. One that is off keeps started_ false, and Refresh lists it
        // again when it comes back.
        if (!component.running_ || std::exchange(component.started_, true)) continue;
        RefreshStepping(component);
        Guarded([&] { component.Start(); });
    }
    unstarted_.clear();
}

void World::RunPhase(StepPhase which) {
    RunStarts();
    Phase& phase = phases_[static_cast<int>(which)];
    for (std::size_t i = 0; i < phase.due.size(); ++i) {
        // Jumps to the next set flag: with 0, 0, 1, 0, 1 it updates slots 2 and 4. Flags are read
        // as the loop reaches them, so a component put to sleep by an earlier Update is skipped in
        // this same pass.
        const void* next = std::memchr(&phase.due[i], true, phase.due.size() - i);
        if (!next) break;
        i = static_cast<const char*>(next) - phase.due.data();
        Guarded([&] { phase.components[i]->Update(); });
    }
}

void World::ForEachCreated(const std::function<void(Component&)>& call) {
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        const Node& node = *nodes_[n];
        // Activity is tested again before each call, since a hook may switch its own node off.
        for (std::size_t i = 0; node.activeInTree_ && i < node.components_.size(); ++i) {
            Guarded([&] { call(*node.components_[i]); });
        }
    }
}

void World::NotifyFocus(bool hasFocus) {
    ForEachCreated([hasFocus](Component& component) {
        component.OnFocus(hasFocus);
        component.OnPause(!hasFocus);
    });
}

void World::NotifyQuit() {
    ForEachCreated([](Component& component) { component.OnQuit(); });
}

void World::Doom(Node& node) {
    doomedNodes_.emplace_back(&node);
}
void World::Doom(Component& component) {
    doomedComponents_.emplace_back(&component);
}

void World::Retire(Component& component) {
    component.enabled_ = false;
    // The flag is cleared before the hook, so OnDisable runs once and not at all for a component
    // that was already off.
    if (std::exchange(component.running_, false)) Guarded([&] { component.OnDisable(); });
    if (component.created_) Guarded([&] { component.OnDestroy(); });
    component.StopAllRoutines();
    // Leaves a hole instead of erasing, which would shift the other slots. CompactPhases has to
    // close it before the next RunPhase, which does not check for null.
    if (component.slot_ >= 0)
        phases_[static_cast<int>(component.phase_)].components[component.slot_] = nullptr;
    component.slot_ = -1;
}

void World::RetireTree(Node& node) {
    // A node can be reached twice, as when both it and its parent were doomed; the mark makes the
    // second visit do nothing.
    if (std::exchange(node.doomed_, true)) return;
    for (std::size_t i = 0; i < node.components_.size(); ++i) Retire(*node.components_[i]);
    for (std::size_t i = 0; i < node.children_.size(); ++i) RetireTree(*node.children_[i]);
}

void World::CompactPhases() {
    for (Phase& phase : phases_) {
        std::erase(phase.components, nullptr);
        phase.due.resize(phase.components.size());
        for (int slot = 0; Component * component : phase.components) {
            // The new slot comes first, because RefreshStepping writes the flag at that index.
            component->slot_ = slot++;
            RefreshStepping(*component);
        }
    }
    // These are plain pointers, so retired components have to leave the list before they are
    // freed.
    std::erase_if(unstarted_, [](const Component* component) { return !component->running_; });
}

// Every hook runs before anything is freed, so that hooks may still look at their doomed neighbours.
void World::DestroyDoomed() {
    routines.Sweep();
    // Closing hooks may doom more. The exchanges below empty the lists first, so such additions
    // gather for another round.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        std::vector<std::unique_ptr<Component>> components;
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            auto& siblings = component->node_->components_;
            const auto owner = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
            if (owner == siblings.end()) continue;
            // Ownership moves to the local list, which keeps the component alive after it leaves
            // its node.
            components.push_back(std::move(*owner));
            siblings.erase(owner);
            Retire(*components.back());
        }
        for (const auto& node : std::exchange(doomedNodes_, {})) {
            if (!node) continue;
            RetireTree(*node.get());
            if (node->parent_) std::erase(node->parent_->children_, node.get());
        }
        routines.Sweep();
        CompactPhases();

        // The stable partition keeps the surviving nodes in their order, which Roots and the
        // notifications follow.
        const auto doomed =
            std::ranges::stable_partition(nodes_, [](const auto& node) { return !node->doomed_; });
        std::vector<std::unique_ptr<Node>> nodes(std::move_iterator(doomed.begin()),
                                                 std::move_iterator(doomed.end()));
        nodes_.erase(doomed.begin(), doomed.end());
        // Singly doomed components go before the nodes, and the nodes from the back, later ones
        // first.
        components.clear();
        while (!nodes.empty()) nodes.pop_back();
    }
}

void World::DestroyEverything() {
    // Repeats because closing hooks may create nodes. Roots are doomed in reverse, so the latest
    // is retired first.
    while (!nodes_.empty()) {
        const std::vector<Node*> roots = Roots();
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) Doom(**root);
        DestroyDoomed();
    }
    currentScene = 0;
}

}  // namespace engine
