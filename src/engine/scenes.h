// Scenes are named functions that create nodes. Loads and unloads happen at the start of the next frame, and
// all of a scene's OnCreate hooks run before any of its Start hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"

namespace engine::scenes {

struct Operation {
    bool isDone = false;
    float progress = 0;
};

void Register(std::string name, std::function<void()> build);

// Destroys every node that is not kept, those made before the first scene included, and builds the scene.
std::shared_ptr<const Operation> Load(std::string name);
// Builds the scene beside what is there. Nodes made later still belong to the scene last given to Load.
std::shared_ptr<const Operation> LoadAdditive(std::string name);
std::shared_ptr<const Operation> Unload(std::string name);

// Keeps the whole tree that the node is in.
void KeepAcrossLoads(Node& node);

Event<const std::string&>& Loaded();
const std::string& CurrentName();

std::vector<Node*> Roots();

// For the frame loop.
void ApplyChanges();
void Reset();

// Walks every node: not for use in each frame.
template <typename T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const Node* root : Roots()) {
        for (T* found : root->GetAllBelow<T>()) all.push_back(found);
    }
    return all;
}

template <typename T>
T* Find() {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine::scenes
