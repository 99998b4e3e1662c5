#pragma once
// A component the frame calls. Every hook is optional; see docs/engine.md for the call order.
// An override never calls the base Update or LateUpdate: running them tells the frame that the
// behaviour has none, and it is not called for that hook again.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider2D;

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy: the state in which the frame calls it.
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once, then resumes it from the frame. Fails (logged, empty
    // handle) when the object is inactive. Routines stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable sent and no OnDisable since
    bool noUpdate_ = false, noLateUpdate_ = false;  // the base hooks ran: nothing to call
};

}  // namespace engine
