/*
 * Builds the object tree and keeps ownership, parent links, scene pointers and active flags in
 * step. A parent owns its children and a scene owns its roots, while the links upwards are plain
 * pointers. A change is put in place before the Lifecycle calls that can run behaviour code,
 * because that code may look at the tree. Deferred objects join the tree at once but get no
 * creation calls until ActivateCreated. Destroy requests are only queued with the engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string n, bool deferred) : name(std::move(n)), deferred_(deferred) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components, each in reverse order of creation.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto& engine = Engine::Current();
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), false));
    GameObject& ref = *obj;
    if (parent) {
        GameObject& p = parent->GetGameObject();
        ref.parent_ = &p;
        ref.transform_->parent_ = p.transform_;
        ref.scene_ = p.scene_;
        p.children_.push_back(std::move(obj));
        ref.activeInHierarchy_ = p.activeInHierarchy_;
    } else {
        Scene& s = engine.Scenes().ActiveScene();
        ref.scene_ = &s;
        s.roots_.push_back(std::move(obj));
        ref.activeInHierarchy_ = true;
    }
    engine.Calls().TreeArrived(ref);
    return ref;
}

// A given parent decides the scene; `scene` counts only for a root, and null then means the active
// scene.
GameObject& GameObject::CreateDeferred(std::string name, Transform* parent, Scene* scene) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), true));
    GameObject& ref = *obj;
    if (parent) {
        GameObject& p = parent->GetGameObject();
        ref.parent_ = &p;
        ref.transform_->parent_ = p.transform_;
        ref.scene_ = p.scene_;
        ref.activeInHierarchy_ = p.activeInHierarchy_;
        p.children_.push_back(std::move(obj));
    } else {
        if (!scene) scene = &Engine::Current().Scenes().ActiveScene();
        ref.scene_ = scene;
        ref.activeInHierarchy_ = true;
        scene->roots_.push_back(std::move(obj));
    }
    if (Engine::HasCurrent()) Engine::Current().Calls().TreeArrived(ref);
    return ref;
}

// The deferred marks of the whole subtree go first, since ActivateTree skips a behaviour whose
// object still carries one.
void GameObject::ActivateCreated() {
    ClearDeferredRecursive();
    if (Engine::HasCurrent()) Engine::Current().Calls().ActivateTree(*this);
}

void GameObject::ClearDeferredRecursive() {
    deferred_ = false;
    for (auto& c : children_) c->ClearDeferredRecursive();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0-31, got " + std::to_string(layer));
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy(true);
}

// An object is active when its own flag and its parent's both are. Switching on a child under an
// inactive parent gives was = false and now = false, so nothing happens yet; when the parent is
// switched on, the walk below turns the child on too.
void GameObject::RefreshActiveInHierarchy(bool sendCalls) {
    bool was = activeInHierarchy_;
    bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (was == now) return;
    // Update the flags of the whole subtree first, so calls see a consistent hierarchy.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->activeInHierarchy_ = g->activeSelf_ && (g->parent_ ? g->parent_->activeInHierarchy_ : true);
        if (g == this) g->activeInHierarchy_ = now;
        // An object's flag is set before its children are pushed, so each child reads an updated
        // parent. Pushing in reverse takes siblings off the stack in their own order.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    if (!sendCalls || !Engine::HasCurrent()) return;
    // The ordered list holds inactive objects too: it does not change.
    auto& calls = Engine::Current().Calls();
    if (now)
        calls.ActivateTree(*this);
    else
        calls.DeactivateTree(*this);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

// On an active object that is not deferred, Awake and OnEnable run before this returns, so the
// back pointer and the ownership must be set first.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (Engine::HasCurrent()) Engine::Current().Calls().ComponentAdded(ref);
}

// Only gives a behaviour its place in the ordered list; its Awake waits for a later ActivateTree,
// such as the one from ActivateCreated.
Component& GameObject::AddComponentDeferred(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (Engine::HasCurrent()) Engine::Current().Calls().ComponentAttached(ref);
    return ref;
}

void GameObject::OnDestroyRequested() {
    if (Engine::HasCurrent()) Engine::Current().QueueDestroy(this);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

// Searches the owner that parent_ or scene_ names, so Reparent calls it before changing either.
// The result is then the sole owner: dropping it destroys the object and its subtree.
std::unique_ptr<GameObject> GameObject::TakeFromOwner() {
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end()) throw std::logic_error("object not found in its owner: " + name);
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    return self;
}

std::unique_ptr<Component> GameObject::TakeComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    return owned;
}

// The order matters: behaviours leave the list while the object is still in its old place and
// rejoin it once linked in the new one, since their position is found from the tree. Active flags
// are refreshed last, so OnEnable and OnDisable see finished links. `newScene` is used only
// without a new parent and must then not be null.
void GameObject::Reparent(GameObject* newParent, Scene* newScene) {
    if (Engine::HasCurrent()) Engine::Current().Calls().TreeLeaving(*this);
    std::unique_ptr<GameObject> self = TakeFromOwner();
    // Its world values come from other ancestors now, before any call below can ask for them.
    if (parent_ || newParent) transform_->MarkChanged();
    parent_ = newParent;
    transform_->parent_ = newParent ? newParent->transform_ : nullptr;
    if (newParent) {
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        SetSceneRecursive(newScene);
        newScene->roots_.push_back(std::move(self));
    }
    if (Engine::HasCurrent()) Engine::Current().Calls().TreeArrived(*this);
    RefreshActiveInHierarchy(true);
}

void Component::OnDestroyRequested() {
    if (Engine::HasCurrent()) Engine::Current().QueueDestroy(this);
}

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

}  // namespace engine
