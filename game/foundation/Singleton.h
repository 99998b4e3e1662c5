#pragma once
// Generic singleton base of the framework's managers: the creation step applies the singleton rule.
#include "engine/core/Behaviour.h"
#include "game/foundation/SingletonRule.h"

namespace Vantrix {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static inline engine::StaticRef<T> Instance;
    bool isKeptAcrossScenes = false;

    void Awake() override { SingletonRule::Apply(static_cast<T&>(*this), Instance, isKeptAcrossScenes); }
};

}  // namespace Vantrix
