/*
 * Forwards a behaviour's enabling and routine requests to the current engine, while the enabled
 * flag itself stays in the behaviour.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the notice, so the engine's handler already sees the new state.
    enabled_ = value;
    if (Engine::HasCurrent()) Engine::Current().Calls().EnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && GetGameObject().ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Only the object's activity counts: a disabled behaviour on an active object can still start
    // routines.
    if (!GetGameObject().ActiveInHierarchy()) {
        Debug::LogError("Routine couldn't be started because the object '" + GetGameObject().name +
                        "' is inactive");
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Engine::Current().Routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Engine::Current().Routines().StopAllOf(*this); }

}  // namespace engine
