/*
 * Delivers the behaviour calls, from Awake to OnDestroy, and keeps one list of behaviours in
 * hierarchy order for the per-frame passes. Tree changes patch the list where the position can be
 * found and otherwise mark it for a rebuild, which Ordered does on its next use. Flags on each
 * behaviour record which calls it has had, so Awake and Start come once and OnEnable and OnDisable
 * alternate; they are set before the call, which may re-enter this code. A pass walking the list
 * turns to a copy when the list is about to change.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// A hook that throws must not take the frame down: it is logged, as a script error would be.
template <class F>
static void Guarded(Behaviour& b, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in ") + hook + " of '" + b.GetGameObject().name + "': " + e.what());
    }
}

// An object's own behaviours come before those of its children, so a subtree is one unbroken run
// of the list. TreeArrived and Remove rely on this.
static void CollectBehaviours(GameObject& g, std::vector<Behaviour*>& out) {
    for (auto& c : g.Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    for (auto& child : g.Children()) CollectBehaviours(*child, out);
}

static Behaviour* FirstIn(GameObject& g) {
    for (auto& c : g.Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) return b;
    for (auto& child : g.Children())
        if (Behaviour* b = FirstIn(*child)) return b;
    return nullptr;
}

bool Lifecycle::Listed(const GameObject& g) const {
    // Objects of a scene still being read join the list when their scene becomes active.
    const SceneManager& scenes = engine_.Scenes();
    return g.GetScene() == &scenes.SurvivingScene() || g.GetScene() == &scenes.ActiveScene();
}

// Finds the behaviour that follows g in list order: later siblings first, then the parent's later
// siblings, and so on up to the roots. With roots A (children B and C) and D, after B comes C's
// first behaviour or, if C has none, D's. With `inChildren`, g's own children count as following
// it.
Behaviour* Lifecycle::FirstAfter(GameObject& g, bool inChildren) const {
    if (inChildren)
        for (auto& child : g.Children())
            if (Behaviour* b = FirstIn(*child)) return b;
    const GameObject* at = &g;
    for (;;) {
        const GameObject* parent = at->ParentObject();
        const auto& siblings = parent ? parent->Children() : at->GetScene()->RootObjects();
        bool after = false;
        for (auto& sibling : siblings) {
            if (after)
                if (Behaviour* b = FirstIn(*sibling)) return b;
            after = after || sibling.get() == at;
        }
        if (!parent) break;
        at = parent;
    }
    // The surviving scene comes before the active one.
    const SceneManager& scenes = engine_.Scenes();
    if (at->GetScene() == &scenes.SurvivingScene() && &scenes.ActiveScene() != &scenes.SurvivingScene())
        for (auto& root : scenes.ActiveScene().RootObjects())
            if (Behaviour* b = FirstIn(*root)) return b;
    return nullptr;
}

void Lifecycle::InsertBefore(Behaviour* next, const std::vector<Behaviour*>& list) {
    if (list.empty()) return;
    auto at = next ? std::find_if(ordered_.begin(), ordered_.end(), [&](const Entry& e) { return e.behaviour == next; })
                   : ordered_.end();
    if (next && at == ordered_.end()) {
        MarkHierarchyChanged();  // not where it should be: start over
        return;
    }
    // Kept as a number because the insert can move the storage, and the blank entries are then
    // filled from the same place.
    const std::ptrdiff_t offset = at - ordered_.begin();
    BeforeListChange();
    ordered_.insert(ordered_.begin() + offset, list.size(), Entry{});
    std::transform(list.begin(), list.end(), ordered_.begin() + offset, EntryOf);
}

void Lifecycle::Remove(const std::vector<Behaviour*>& list) {
    if (list.empty() || !Kept()) return;
    auto first = std::find_if(ordered_.begin(), ordered_.end(), [&](const Entry& e) { return e.behaviour == list.front(); });
    // The behaviours must stand in the list as one run in the same order. The length is compared
    // first so that std::equal cannot read past the end; this also covers a first behaviour that
    // is not found, where the distance is 0.
    if (static_cast<std::size_t>(ordered_.end() - first) < list.size() ||
        !std::equal(list.begin(), list.end(), first, [](Behaviour* b, const Entry& e) { return b == e.behaviour; })) {
        MarkHierarchyChanged();
        return;
    }
    const std::ptrdiff_t offset = first - ordered_.begin();
    BeforeListChange();
    ordered_.erase(ordered_.begin() + offset, ordered_.begin() + offset + static_cast<std::ptrdiff_t>(list.size()));
}

// Call it once root is linked in its new place. FirstAfter leaves out root's own subtree, whose
// behaviours are the ones being inserted.
void Lifecycle::TreeArrived(GameObject& root) {
    if (!Kept() || !Listed(root)) return;
    moved_.clear();
    CollectBehaviours(root, moved_);
    if (!moved_.empty()) InsertBefore(FirstAfter(root, false), moved_);
}

void Lifecycle::TreeLeaving(GameObject& root) {
    if (!Kept() || !Listed(root)) return;
    moved_.clear();
    CollectBehaviours(root, moved_);
    Remove(moved_);
}

void Lifecycle::ComponentAttached(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    GameObject& g = component.GetGameObject();
    if (!b || !Kept() || !Listed(g)) return;
    // The newest component of its object: after the object's others, before its children.
    moved_.assign(1, b);
    InsertBefore(FirstAfter(g, true), moved_);
}

Lifecycle::Entry Lifecycle::EntryOf(Behaviour* b) {
    return {b, static_cast<std::uint8_t>((b->noUpdate_ ? kNoUpdate : 0) | (b->noLateUpdate_ ? kNoLateUpdate : 0))};
}

const std::vector<Lifecycle::Entry>& Lifecycle::Ordered() {
    if (builtVersion_ != version_) {
        BeforeListChange();
        collected_.clear();
        for (Scene* s : engine_.Scenes().LoadedScenes())
            for (auto& root : s->RootObjects()) CollectBehaviours(*root, collected_);
        ordered_.resize(collected_.size());
        std::transform(collected_.begin(), collected_.end(), ordered_.begin(), EntryOf);
        builtVersion_ = version_;
    }
    return ordered_;
}

// Copies at most once per pass: after the first change walking_ points to the snapshot, so further
// changes leave it alone and the running pass keeps its indexes. A behaviour added meanwhile is
// not met by that pass.
void Lifecycle::BeforeListChange() {
    if (walking_ != &ordered_) return;
    snapshot_ = ordered_;  // keeps its room: no allocation once it has grown
    walking_ = &snapshot_;
}

template <class F>
void Lifecycle::ForEachListed(F&& call) {
    Ordered();
    if (walking_) {
        // A pass started from a call of another pass walks a copy of its own.
        const std::vector<Entry> copy = ordered_;
        for (const Entry& e : copy) call(e);
        return;
    }
    struct Walk {
        std::vector<Entry>*& walking;
        ~Walk() { walking = nullptr; }
    } walk{walking_};
    walking_ = &ordered_;
    // By index: walking_ may turn to the copy, which holds the same behaviours at the same places.
    // What the call learnt goes to the entry looked up again: the call may have moved the list.
    for (std::size_t i = 0; i < walking_->size(); ++i) {
        const Entry e = (*walking_)[i];
        if (const std::uint8_t learnt = call(e)) (*walking_)[i].empty |= learnt;
    }
}

void Lifecycle::Awaken(Behaviour& b) {
    if (b.awoken_) return;
    b.awoken_ = true;
    Guarded(b, "Awake", [&] { b.Awake(); });
}

// unstarted_ counts behaviours that have had OnEnable but not Start: enabling one makes it 1,
// disabling it before Start brings back 0, enabling again gives 1, and Start 0. RunFirstFrameCalls
// relies on this to skip its search.
void Lifecycle::Enable(Behaviour& b) {
    if (b.enableDelivered_ || !b.enabled_ || b.IsDestroyPending()) return;
    b.enableDelivered_ = true;
    if (!b.started_) ++unstarted_;
    Guarded(b, "OnEnable", [&] { b.OnEnable(); });
}

void Lifecycle::Disable(Behaviour& b) {
    if (!b.enableDelivered_) return;
    b.enableDelivered_ = false;
    if (!b.started_) --unstarted_;
    Guarded(b, "OnDisable", [&] { b.OnDisable(); });
}

void Lifecycle::ActivateTree(GameObject& root) {
    // Walk a snapshot: a creation call may add children or components, which get their own calls.
    std::vector<Behaviour*> list;
    CollectBehaviours(root, list);
    for (Behaviour* b : list) {
        GameObject& g = b->GetGameObject();
        // Checked for each behaviour in turn, since an earlier Awake or OnEnable may have switched
        // this object off.
        if (!g.ActiveInHierarchy() || g.deferred_) continue;
        Awaken(*b);
        if (g.ActiveInHierarchy()) Enable(*b);
    }
}

void Lifecycle::DeactivateTree(GameObject& root) {
    std::vector<Behaviour*> list;
    CollectBehaviours(root, list);
    for (Behaviour* b : list) {
        if (b->GetGameObject().ActiveInHierarchy()) continue;
        engine_.Routines().StopAllOf(*b);
        Disable(*b);
    }
}

void Lifecycle::ComponentAdded(Component& component) {
    ComponentAttached(component);
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    GameObject& g = b->GetGameObject();
    if (!g.ActiveInHierarchy() || g.deferred_) return;
    Awaken(*b);
    if (g.ActiveInHierarchy()) Enable(*b);
}

void Lifecycle::EnabledChanged(Behaviour& b) {
    // Before Awake nothing is sent: the activation that later delivers Awake reads enabled_
    // itself.
    if (!b.GetGameObject().ActiveInHierarchy() || !b.awoken_) return;
    if (b.enabled_)
        Enable(b);
    else
        Disable(b);
}

// The OnDisable calls due in the whole subtree come before the first OnDestroy, so an OnDestroy
// finds its neighbours still present but already told to stop. A behaviour that never had Awake
// gets no OnDestroy.
void Lifecycle::TeardownTree(GameObject& root) {
    std::vector<Behaviour*> list;
    CollectBehaviours(root, list);
    for (Behaviour* b : list) {
        engine_.Routines().StopAllOf(*b);
        Disable(*b);
    }
    for (Behaviour* b : list)
        if (b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
    // Taken out as the list was before the calls; a call that changed the subtree starts it over.
    if (Listed(root)) {
        std::vector<Behaviour*> now;
        CollectBehaviours(root, now);
        if (now == list)
            Remove(list);
        else
            MarkHierarchyChanged();
    }
}

void Lifecycle::TeardownComponent(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        engine_.Routines().StopAllOf(*b);
        Disable(*b);
        if (b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        if (Listed(b->GetGameObject())) {
            moved_.assign(1, b);
            Remove(moved_);
        }
    }
}

void Lifecycle::RunFirstFrameCalls() {
    if (unstarted_ == 0) return;
    // Only those enabled when the phase begins: one enabled by a Start of this pass waits a frame.
    starting_.clear();
    for (const Entry& e : Ordered())
        if (!e.behaviour->started_ && e.behaviour->enableDelivered_) starting_.push_back(e.behaviour);
    for (Behaviour* b : starting_) {
        // An earlier Start in this loop may have disabled this behaviour; it stays unstarted and
        // is collected again once enabled.
        if (b->started_ || !b->enableDelivered_) continue;
        b->started_ = true;
        // Counted down before Start runs: with started_ set, a Disable from inside it leaves the
        // count alone.
        --unstarted_;
        Guarded(*b, "Start", [&] { b->Start(); });
    }
}

void Lifecycle::RunUpdateCalls() {
    ForEachListed([](const Entry& e) -> std::uint8_t {
        if (e.empty & kNoUpdate) return 0;
        Behaviour& b = *e.behaviour;
        // A behaviour enabled after this frame's Start calls is still unstarted here, so its first
        // Update comes after its Start in a later frame.
        if (!b.started_ || !b.enableDelivered_) return 0;
        Guarded(b, "Update", [&] { b.Update(); });
        // Read after the call; once set, it goes into the entry, and later passes skip the
        // behaviour without touching it.
        return b.noUpdate_ ? kNoUpdate : 0;
    });
}

void Lifecycle::RunLateUpdateCalls() {
    ForEachListed([](const Entry& e) -> std::uint8_t {
        if (e.empty & kNoLateUpdate) return 0;
        Behaviour& b = *e.behaviour;
        if (!b.started_ || !b.enableDelivered_) return 0;
        Guarded(b, "LateUpdate", [&] { b.LateUpdate(); });
        return b.noLateUpdate_ ? kNoLateUpdate : 0;
    });
}

void Lifecycle::BroadcastPause(bool paused) {
    ForEachListed([paused](const Entry& e) -> std::uint8_t {
        Behaviour& b = *e.behaviour;
        // enabled_ is not asked about: a disabled behaviour on an active object gets the call too,
        // provided it has had Awake.
        if (b.awoken_ && b.GetGameObject().ActiveInHierarchy() && !b.IsDestroyPending())
            Guarded(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
        return 0;
    });
}

void Lifecycle::BroadcastQuit() {
    ForEachListed([](const Entry& e) -> std::uint8_t {
        Behaviour& b = *e.behaviour;
        if (b.awoken_ && b.GetGameObject().ActiveInHierarchy() && !b.IsDestroyPending())
            Guarded(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); });
        return 0;
    });
}

void Lifecycle::SendTriggerEnter(Behaviour& b, Collider2D& other) {
    // A behaviour queued for destruction exists until the queue is flushed, so a contact may still
    // name it; its pending mark turns the call away.
    if (!b.IsActiveAndEnabled() || b.IsDestroyPending()) return;
    Guarded(b, "OnTriggerEnter2D", [&] { b.OnTriggerEnter2D(other); });
}

}  // namespace engine
