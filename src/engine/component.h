// A behaviour attached to a node. The engine calls its hooks; an exception is logged and ends only that call.
//
// A frame runs: input, scene changes, Start of new components, Update of the Input, Game and Controls phases,
// routines, Update of the Cameras and Batches phases, drawing, overlays, end-of-frame routines, destruction,
// and the commit of the saved keys. Within a phase, components step in the order they were created.
#pragma once

#include <cstdint>

#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class Node;

enum class StepPhase : std::uint8_t { Input, Game, Controls, Cameras, Batches, Never };

class Component : public Tracked {
public:
    explicit Component(StepPhase phase = StepPhase::Game) : phase_(phase) {}
    virtual ~Component() = default;

    // Valid from OnCreate on, not yet in the constructor.
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and on a node that is active in the tree.
    bool isRunning() const { return running_; }

    // A sleeping component costs nothing: Update is skipped until it is woken. Woken before its turn in a
    // frame, it still steps in that frame.
    void SetSleeping(bool sleeping);

    // Takes the routine's first step at once. Routines survive the disabling of their host, and end when it
    // is destroyed or its node is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Takes effect at the end of the frame.
    void Destroy();

protected:
    // Runs inside Node::Add, or on an inactive node when that is first activated.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Runs once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    // The program is about to end. One more round of end-of-frame routines and a commit follow.
    virtual void OnQuit() {}
    // The node, or one above it, has just moved, turned or been scaled. Only take note here.
    virtual void OnTransformChanged() {}
    // Adds a copy of this component to a clone of its node. Without an override, clones lack the component.
    virtual void CopyTo(Node& /*clone*/) const {}

private:
    friend class Node;
    friend class World;

    Node* node_ = nullptr;
    int slot_ = -1;
    StepPhase phase_ = StepPhase::Game;
    bool enabled_ = true;
    bool running_ = false;
    bool sleeping_ = false;
    bool created_ = false;
    bool started_ = false;
    bool hostsRoutines_ = false;
};

}  // namespace engine
