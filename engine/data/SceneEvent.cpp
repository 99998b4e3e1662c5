/*
 * Stores method calls bound by name and runs them, followed by the listeners. AddCall checks a
 * call against the TypeRegistry when it is added; Invoke goes through CallMethod, which finds the
 * method and checks the argument again on each run. An exception derived from std::exception is
 * logged and does not stop the rest.
 */
#include "engine/data/SceneEvent.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

static std::string Describe(Object& target) {
    if (auto* g = dynamic_cast<GameObject*>(&target)) return g->Path();
    if (auto* c = dynamic_cast<Component*>(&target)) return c->GetGameObject().Path();
    return TypeNameOf(typeid(target));
}

void SceneEvent::Invoke() {
    // Copies: a call or listener may change the event it is called from.
    const std::vector<Call> calls = calls_;
    // A listener that a call removes during this pass still runs once more, and one added
    // meanwhile is not part of it.
    const auto listeners = listeners_;
    for (const Call& call : calls) {
        Object* target = call.target.Get();
        if (!target) continue;
        try {
            TypeRegistry::Instance().CallMethod(*target, call.method, call.argument);
        } catch (const std::exception& e) {
            Debug::LogError("Exception in event call " + call.method + " on '" + Describe(*target) + "': " + e.what());
        }
    }
    for (const auto& [id, listener] : listeners) {
        try {
            listener();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in an event listener: ") + e.what());
        }
    }
}

void SceneEvent::AddCall(Object& target, const std::string& method, MethodArgument argument) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* type = registry.FindFor(target);
    if (!type) throw std::invalid_argument("type " + TypeNameOf(typeid(target)) + " is not registered");
    void* owner = nullptr;
    const MethodInfo* m = registry.FindMethod(*type, method, nullptr, &owner);
    if (!m) throw std::invalid_argument("unknown method '" + method + "' on " + type->name);
    if (std::string problem = CheckArgument(*m, argument); !problem.empty()) throw std::invalid_argument(problem);
    // CheckArgument has passed, so adaptObject gives a non-null object here; a null reference is a
    // valid argument and is stored unchanged.
    if (auto* ref = std::get_if<Ref<Object>>(&argument); ref && ref->Get()) *ref = Ref<Object>(m->adaptObject(ref->Get()));
    calls_.push_back({Ref<Object>(&target), method, std::move(argument)});
}

int SceneEvent::AddListener(std::function<void()> listener) {
    // Ids start at 1 and removal does not give them back, so an old id does not match a later
    // listener.
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
