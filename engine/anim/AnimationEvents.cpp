/*
 * Offers an event to the enabled behaviours of one game object through a single process-wide
 * dispatcher, and counts those that took it.
 */
#include "engine/anim/AnimationEvents.h"

#include <exception>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

AnimationEvents::Dispatcher& Current() {
    static AnimationEvents::Dispatcher dispatcher;
    return dispatcher;
}

}  // namespace

AnimationEvents::Dispatcher AnimationEvents::SetDispatcher(Dispatcher dispatcher) {
    return std::exchange(Current(), std::move(dispatcher));
}

int AnimationEvents::Send(GameObject& target, const AnimationEvent& event) {
    Dispatcher dispatcher = Current();  // a copy: a method may install another
    if (!dispatcher) return 0;
    // Refs: a method may remove a sibling component.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : target.GetComponents<Behaviour>()) receivers.emplace_back(b);
    int handled = 0;
    for (auto& ref : receivers) {
        // Null once an earlier method has removed the behaviour. Enabled is tested here, not while
        // collecting, so a behaviour disabled by an earlier receiver is skipped.
        Behaviour* b = ref.Get();
        if (!b || !b->Enabled()) continue;
        try {
            if (dispatcher(*b, event.method, event.argument)) ++handled;
        } catch (const std::exception& e) {
            // A method that threw was still found, so it counts, and Animator does not also warn
            // that the event has no receiver.
            ++handled;
            Debug::LogError("animation event " + event.method + " on '" + target.Path() +
                            "' failed: " + e.what());
        }
    }
    return handled;
}

}  // namespace engine
