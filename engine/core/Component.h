/*
 * Links a component to its GameObject through a back pointer and declares the lookups that start
 * from it.
 */
#pragma once
// A part of a GameObject. Components are created through GameObject::AddComponent.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    void OnDestroyRequested() override;

private:
    friend class GameObject;
    // Null until the friend GameObject sets it. GetGameObject dereferences it unchecked, so it
    // must not be called before then.
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
