/*
 * Keeps the build functions by name and a queue of scene changes. Load, LoadAdditive and Unload
 * only add to the queue and hand back an Operation; ApplyChanges later carries the changes out in
 * order and marks each Operation done. Scene ids on the root nodes tell which trees a change
 * destroys.
 */
#include "engine/scenes.h"

#include <algorithm>
#include <map>

#include "engine/log.h"
#include "engine/world.h"

namespace engine::scenes {
namespace {

enum class Action { Replace, Add, Remove };

struct Change {
    Action action = Action::Replace;
    std::string name;
    std::shared_ptr<Operation> operation;
};

struct Scene {
    int id = 0;
    std::function<void()> build;
};

struct State {
    std::map<std::string, Scene> scenes;
    std::vector<Change> changes;
    std::string currentName;
    Event<const std::string&> loaded;
} state;

std::shared_ptr<const Operation> Request(Action action, std::string name) {
    state.changes.push_back({action, std::move(name), std::make_shared<Operation>()});
    return state.changes.back().operation;
}

void DestroyRoots(const std::function<bool(int scene)>& chosen) {
    World& world = World::Get();
    for (Node* root : world.Roots()) {
        if (chosen(World::SceneOf(*root))) world.Doom(*root);
    }
    // Destroying at once clears the old trees before Apply builds the new scene.
    world.DestroyDoomed();
}

void Apply(const Change& change) {
    const auto found = state.scenes.find(change.name);
    if (found == state.scenes.end()) return LogError("There is no scene named \"{}\"", change.name);
    // A copy, because the build function may register its own name again and so replace the
    // function being run.
    const Scene scene = found->second;
    if (change.action == Action::Remove) return DestroyRoots([&](int id) { return id == scene.id; });

    World& world = World::Get();
    if (change.action == Action::Replace) {
        DestroyRoots([](int id) { return id != World::kKeptScene; });
        state.currentName = change.name;
    }
    const int previous = std::exchange(world.currentScene, scene.id);
    Guarded(scene.build);
    // With scene 1 current, adding scene 2 sets 2 for the build and then 1 again; a Replace leaves
    // 2.
    if (change.action == Action::Add) world.currentScene = previous;
    Guarded([&] { state.loaded.Raise(change.name); });
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
    Scene& scene = state.scenes[std::move(name)];
    // The subscript has already inserted the entry, so the first scene gets 1, and 0 marks a new
    // one. Registering a name again keeps its id.
    if (scene.id == 0) scene.id = static_cast<int>(state.scenes.size());
    scene.build = std::move(build);
}

std::shared_ptr<const Operation> Load(std::string name) {
    return Request(Action::Replace, std::move(name));
}
std::shared_ptr<const Operation> LoadAdditive(std::string name) {
    return Request(Action::Add, std::move(name));
}
std::shared_ptr<const Operation> Unload(std::string name) {
    return Request(Action::Remove, std::move(name));
}

void KeepAcrossLoads(Node& node) {
    Node* root = &node;
    while (root->parent()) root = root->parent();
    // The mark goes on the root, since DestroyRoots looks at nothing else.
    World::SceneOf(*root) = World::kKeptScene;
}

Event<const std::string&>& Loaded() {
    return state.loaded;
}
const std::string& CurrentName() {
    return state.currentName;
}
std::vector<Node*> Roots() {
    return World::Get().Roots();
}

void ApplyChanges() {
    // The queue is emptied first, so a load requested by a build function waits for the next call.
    for (const Change& change : std::exchange(state.changes, {})) {
        Apply(change);
        *change.operation = {.isDone = true, .progress = 1};
    }
}

void Reset() {
    // Nodes go while the Loaded event still has its handlers, so they can unsubscribe as they end.
    World::Get().DestroyEverything();
    state = {};
}

}  // namespace engine::scenes
