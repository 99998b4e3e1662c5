#pragma once
// The rule by which the first manager or scene root of a class publishes itself in `Instance`:
// a later one destroys its whole object; either way a set keep flag keeps the object across scene
// loads (a duplicate is still destroyed: destruction wins). `Instance` is never cleared; an instance
// whose object was destroyed reads as empty.
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"

namespace SingletonRule {

template <class T>
void Apply(T& self, engine::StaticRef<T>& instance, bool isKeptAcrossScenes) {
    if (instance == nullptr)
        instance = &self;
    else
        engine::Object::Destroy(self.GetGameObject());
    if (isKeptAcrossScenes) engine::SceneManager::Current().KeepAcrossSceneLoads(self.GetGameObject());
}

}  // namespace SingletonRule
