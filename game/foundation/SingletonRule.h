#pragma once
// The rule by which the first manager or scene root of a class publishes itself in `Instance`:
// a later one destroys its whole object. Only the instance that takes `Instance` is kept across
// scene loads when its keep flag is set; a duplicate is destroyed and marks nothing to survive.
// `Instance` is never cleared; an instance whose object was destroyed reads as empty.
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"

namespace SingletonRule {

// Returns whether `self` took `instance` (false: its object is queued for destruction).
template <class T>
bool Apply(T& self, engine::StaticRef<T>& instance, bool isKeptAcrossScenes) {
    if (instance != nullptr && instance.Get() != &self) {
        engine::Object::Destroy(self.GetGameObject());
        return false;
    }
    instance = &self;
    if (isKeptAcrossScenes) engine::SceneManager::Current().KeepAcrossSceneLoads(self.GetGameObject());
    return true;
}

}  // namespace SingletonRule
