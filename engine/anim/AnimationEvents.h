#pragma once
// Calls an animation event's method by name. The engine has no reflection of its own: the data layer,
// which owns the registry of callable methods, installs the dispatcher. Installation is process-wide
// configuration and survives engine resets.
#include <functional>
#include <string>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class Behaviour;
class GameObject;

class AnimationEvents {
public:
    // Calls `method` on the behaviour and returns true when the behaviour has it, else false.
    using Dispatcher =
        std::function<bool(Behaviour&, const std::string& method, const AnimationEventArgument&)>;

    // Installs the dispatcher and returns the previous one (empty: none), so a test can put it back.
    static Dispatcher SetDispatcher(Dispatcher dispatcher);

    // Offers the event to every enabled behaviour of the object, in component order, and returns how
    // many had the method. A throwing method is logged as an error and the others still get the call.
    static int Send(GameObject& target, const AnimationEvent& event);
};

}  // namespace engine
