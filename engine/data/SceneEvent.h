#pragma once
// A scene-bound event: an ordered list of method calls authored in scene data (target object or
// component, method name, optional constant argument), plus plain listeners added by code.
// Invoke calls the authored calls in order, then the listeners in the order they were added.
#include <functional>
#include <string>
#include <vector>

#include "engine/data/MethodArgument.h"

namespace engine {

class SceneEvent {
public:
    struct Call {
        Ref<Object> target;
        std::string method;
        MethodArgument argument;
    };

    // A call whose target is gone is skipped; a call that throws is logged and the rest go on.
    void Invoke();

    // Adds an authored-style call; throws std::invalid_argument when the target's registered type
    // has no such method or the argument does not fit its parameter.
    void AddCall(Object& target, const std::string& method, MethodArgument argument = {});
    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

private:
    friend class SceneEventCodec;
    std::vector<Call> calls_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
