#pragma once
// A node of a scene: a name, a layer, an active flag, a Transform, components and children.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object under parent, or at the top of the active scene.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates an object that makes no creation calls until ActivateCreated: scene and prefab readers
    // build whole trees this way, then run the calls once every reference is in place.
    static GameObject& CreateDeferred(std::string name, Transform* parent, Scene* scene);
    void ActivateCreated();

    ~GameObject() override;

    std::string name;

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }
    std::string Path() const;  // names from the root, separated by '/'

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    Component& AddComponentDeferred(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (T* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (T* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (includeInactive || g->activeInHierarchy_)
                if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    // Depth first, this object first; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* ParentObject() const { return parent_; }

protected:
    void OnDestroyRequested() override;

private:
    // A component as T, or null. A final T has no subtypes, so one type test does what a cast's
    // walk of the component's bases would: these look-ups run every frame.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>)
            return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    friend class Transform;
    friend class Scene;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Engine;
    GameObject(std::string name, bool deferred);
    // Removes this object from its parent or scene and hands over ownership.
    std::unique_ptr<GameObject> TakeFromOwner();
    std::unique_ptr<Component> TakeComponent(Component& component);
    void Attach(std::unique_ptr<Component> component);
    void Reparent(GameObject* newParent, Scene* newScene);
    void RefreshActiveInHierarchy(bool sendCalls);
    void SetSceneRecursive(Scene* scene);
    void ClearDeferredRecursive();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->template CollectInChildren<T>(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool deferred_ = false;  // built by a reader; creation calls wait for ActivateCreated
};

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
