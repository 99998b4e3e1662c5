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

    // The ordered list of behaviours (every object, active or not) is kept as the hierarchy
    // changes: an added component or a subtree that arrives is put in its place, one that leaves
    // is taken out, so a change costs no walk of the whole hierarchy.
    // A subtree just put in the hierarchy (created, moved to another parent or place).
    void TreeArrived(GameObject& root);
    // A subtree about to leave its place (moved); a destroyed one leaves with TeardownTree.
    void TreeLeaving(GameObject& root);
    // A component attached to an object whose creation calls wait (a tree being built).
    void ComponentAttached(Component& component);
    // A change the list is not kept through (a scene switch): rebuilt on next use.
    void MarkHierarchyChanged() { ++version_; }

private:
    // A listed behaviour, with the frame hooks it is known to leave empty (learnt from the base
    // hooks it ran), so a pass goes by those without reading the behaviour.
    struct Entry {
        Behaviour* behaviour;
        std::uint8_t empty;  // EmptyHook bits
    };
    enum EmptyHook : std::uint8_t { kNoUpdate = 1, kNoLateUpdate = 2 };
    static Entry EntryOf(Behaviour* b);
    const std::vector<Entry>& Ordered();
    // Calls `call` (entry, index) for each entry of the list as it was when the pass began. The kept list is
    // walked in place; the first change to it during the pass copies it as it was, and the pass goes
    // on in that copy, so a steady frame copies nothing.
    template <class F>
    void ForEachListed(F&& call);
    // Every change to ordered_ goes through here first.
    void BeforeListChange();
    bool Kept() const { return builtVersion_ == version_; }
    // The behaviour that comes first after `g` in call order: in its children when asked, then in
    // the objects after it; null when none does.
    Behaviour* FirstAfter(GameObject& g, bool inChildren) const;
    // Puts `list` (in call order, all of one subtree or one object) before `next` (null: at the end).
    void InsertBefore(Behaviour* next, const std::vector<Behaviour*>& list);
    void Remove(const std::vector<Behaviour*>& list);
    bool Listed(const GameObject& g) const;
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void Awaken(Behaviour& b);
    Engine& engine_;
    std::uint64_t version_ = 1, builtVersion_ = 0;
    std::vector<Entry> ordered_;
    std::vector<Entry> snapshot_;  // the list as a pass began, once the list changed under it
    std::vector<Behaviour*> starting_;  // the behaviours a first-frame pass starts
    std::vector<Behaviour*> collected_;  // a rebuild's behaviours, room kept
    std::vector<Entry>* walking_ = nullptr;  // what the running pass walks
    // Behaviours enabled and not yet started: none, and the first-frame pass has nothing to look for.
    std::size_t unstarted_ = 0;
    std::vector<Behaviour*> moved_;  // a moving subtree's behaviours, room kept
};

}  // namespace engine
