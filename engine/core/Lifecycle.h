#pragma once
// Delivers the behaviour calls in their fixed order. See docs/engine.md ("Call order").
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Collider2D;
class Component;
class GameObject;
class Engine;

class Lifecycle {
public:
    explicit Lifecycle(Engine& engine) : engine_(engine) {}

    // Creation and enable calls for a subtree that just became active (or was just built).
    void ActivateTree(GameObject& root);
    // Disable calls (and routine stops) for a subtree that is no longer active.
    void DeactivateTree(GameObject& root);
    // A component attached to an active object: its creation and enable calls.
    void ComponentAdded(Component& component);
    void EnabledChanged(Behaviour& behaviour);
    // Disable then destruction calls for the subtree (or the one component) about to be deleted.
    void TeardownTree(GameObject& root);
    void TeardownComponent(Component& component);

    void RunFirstFrameCalls();
    void RunUpdateCalls();
    void RunLateUpdateCalls();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    static void SendTriggerEnter(Behaviour& behaviour, Collider2D& other);

    // Any change of hierarchy or components; the ordered list is rebuilt on next use.
    void MarkHierarchyChanged() { ++version_; }

private:
    const std::vector<Behaviour*>& Ordered();
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void Awaken(Behaviour& b);
    Engine& engine_;
    std::uint64_t version_ = 1, builtVersion_ = 0;
    std::vector<Behaviour*> ordered_;
    std::vector<Behaviour*> snapshot_;
};

}  // namespace engine
