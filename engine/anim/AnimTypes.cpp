/*
 * Registers the animator's data fields and its event-callable method, and installs the function
 * that turns an animation event into a method call. The dispatcher looks up the behaviour's type,
 * then the method by name, converts the event's values to the parameter's kind and invokes it.
 */
#include "engine/anim/AnimTypes.h"

#include <stdexcept>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace engine {

namespace {

MethodArgument EventArgument(const MethodInfo& method, const AnimationEventArgument& argument) {
    switch (method.argument) {
        case ArgumentKind::None: return {};
        case ArgumentKind::Bool: return argument.intValue != 0;
        case ArgumentKind::Int: return argument.intValue;
        case ArgumentKind::Float: return argument.floatValue;
        case ArgumentKind::String: return argument.stringValue;
        case ArgumentKind::Object: break;
    }
    // Reached for the Object kind, which leaves the switch by break.
    throw std::invalid_argument("method '" + method.name + "' takes an object, which animation events cannot pass");
}

}  // namespace

void RegisterAnimTypes(TypeRegistry& r) {
    // CrossFade and SetInteger take two arguments, more than an event passes.
    r.RegisterComponent<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("playOnAwake", &Animator::playOnAwake)
        .Field("speed", &Animator::speed)
        .Method("Play", &Animator::Play);

    // The dispatcher keeps this pointer after the function returns, so the registry must outlive
    // every event dispatched through it.
    const TypeRegistry* registry = &r;
    AnimationEvents::SetDispatcher([registry](Behaviour& behaviour, const std::string& name, const AnimationEventArgument& argument) {
        const TypeInfo* type = registry->FindFor(behaviour);
        if (!type) return false;
        // FindMethod fills in the object pointer that invoke needs. An unregistered type or an
        // unknown name returns false, without an exception.
        void* owner = nullptr;
        const MethodInfo* method = registry->FindMethod(*type, name, type->fromObject(&behaviour), &owner);
        if (!method) return false;
        method->invoke(owner, EventArgument(*method, argument));
        return true;
    });
}

}  // namespace engine
